/*
 * Loads, saves, crops and halves images whose colours are held multiplied by alpha. PNG files hold
 * straight colours, so LoadPng multiplies after decoding, and SavePng divides in a copy before
 * encoding. That round trip can shift a translucent colour slightly through rounding.
 */
#include "platform/Image.h"

#include <algorithm>

#include <png.h>

#include "platform/Files.h"

namespace snackvolt {
namespace {

// In place, since a launch waits for millions of pixels and most of them are opaque.
void Premultiply(std::vector<Pixel>& pixels) {
    // The two shortcuts give what the formula would. Adding 127 rounds to nearest: 200 at an alpha
    // of 100 becomes 20127 / 255 = 78.
    for (Pixel& pixel : pixels) {
        const unsigned alpha = pixel.a;
        if (alpha == 255) continue;
        if (alpha == 0) {
            pixel.r = pixel.g = pixel.b = 0;
            continue;
        }
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * alpha + 127) / 255);
    }
}

Pixel Straight(Pixel pixel) {
    // An alpha of 0 can't be divided by, so such a pixel keeps its colour.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scaled = [&](int channel) {
        // 78 at an alpha of 100 becomes 19940 / 100 = 199. A channel may exceed its alpha in a
        // colour that adds light, and is then held at 255.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

// Atlas pages are large, so they are decoded straight into the only copy that is made of them.
Image Image::LoadPng(const std::string& path, int sideMultiple) {
    // A side of 1000 with a multiple of 256 becomes 1255 / 256 * 256 = 1024.
    const auto roundedUp = [&](int side) { return (side + sideMultiple - 1) / sideMultiple * sideMultiple; };
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str()) != 0) {
        png.format = PNG_FORMAT_RGBA;
        Image image{roundedUp(png.width), roundedUp(png.height)};
        // The row stride is that of the widened image, so each decoded row starts at its own Row
        // and the added pixels stay clear.
        if (png_image_finish_read(&png, nullptr, image.Row(0), image.m_Width * sizeof(Pixel), nullptr) != 0) {
            Premultiply(image.m_Pixels);
            return image;
        }
    }
    throw FileError("Cannot read the image " + path + ": " + png.message);
}

void Image::SavePng(const std::string& path) const {
    Image straight{m_Width, m_Height};
    std::ranges::transform(m_Pixels, straight.m_Pixels.begin(), Straight);

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(m_Width),
                  .height = static_cast<png_uint_32>(m_Height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the encoded size. Writing sets `size` to the bytes really used,
    // and the string is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.Row(0), 0, nullptr) == 0)
        throw FileError("Cannot encode the image " + path + ": " + png.message);
    bytes.resize(size);
    Files::WriteWhole(path, bytes);
}

void Image::Fill(Pixel pixel) {
    std::ranges::fill(m_Pixels, pixel);
}

Image Image::Cropped(int left, int top, int width, int height) const {
    Image part{width, height};
    // From an image 100 wide, a part 50 wide that starts at 80 gets 20 pixels a row, and the other
    // 30 stay clear.
    for (int y = 0; y < std::min(height, m_Height - top); ++y)
        std::copy_n(Row(top + y) + left, std::clamp(m_Width - left, 0, width), part.Row(y));
    return part;
}

Image Image::Halved() const {
    // An odd last row or column is dropped, so a side of 5 becomes 2 and the reads below stay
    // inside the image.
    Image half{m_Width / 2, m_Height / 2};
    for (int y = 0; y < half.m_Height; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(2 * y + 1);
        for (int x = 0; x < half.m_Width; ++x, upper += 2, lower += 2) {
            // Because the colours are multiplied by alpha, a plain mean is right and clear pixels
            // don't tint it. Adding 2 rounds to nearest: 0, 0, 255 and 255 give 512 / 4 = 128.
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.Row(y)[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace snackvolt
