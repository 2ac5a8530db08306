#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snackvolt {

/// A colour whose red, green and blue are already multiplied by its alpha. Filtering such colours leaves no
/// dark fringe, and one with an alpha of 0 adds light, so a single blend mode draws everything.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Adds clear pixels at the right and the bottom until both sides are multiples of `sideMultiple`.
    /// Throws FileError.
    static Image LoadPng(const std::string& path, int sideMultiple = 1);
    /// Writes the file whole or not at all. Throws FileError.
    void SavePng(const std::string& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel* Row(int y) { return m_Pixels.data() + static_cast<std::size_t>(y) * m_Width; }
    const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<std::size_t>(y) * m_Width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    void Fill(Pixel pixel);
    /// A part that starts inside this image, and is clear wherever it reaches beyond it.
    Image Cropped(int left, int top, int width, int height) const;
    /// Half as wide and as high; each pixel is the mean of four.
    Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace snackvolt
