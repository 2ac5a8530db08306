#include "platform/Image.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/Files.h"
#include "platform/SdlSurface.h"

namespace snackvolt {
namespace {

Pixel Premultiplied(Pixel straight) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * straight.a + 127) / 255);
    };
    return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

Pixel Straight(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::LoadPng(const std::string& path) {
    SdlSurface surface{IMG_Load(path.c_str())};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw FileError("Cannot read the image " + path + ": " + SDL_GetError());

    Image image{surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + surface->w, image.Row(y), Premultiplied);
    }
    return image;
}

void Image::SavePng(const std::string& path) const {
    Image straight{m_Width, m_Height};
    std::ranges::transform(m_Pixels, straight.m_Pixels.begin(), Straight);

    // Room for pixels that don't compress at all, and for the format's own overhead.
    std::string bytes(m_Pixels.size() * (sizeof(Pixel) + 2) + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlSurface surface = ViewAsSurface(straight);
    const bool encoded = stream != nullptr && surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    if (encoded) bytes.resize(SDL_RWtell(stream));
    if (stream != nullptr) SDL_RWclose(stream);
    if (!encoded) throw FileError("Cannot encode the image " + path + ": " + SDL_GetError());
    Files::WriteWhole(path, bytes);
}

void Image::Fill(Pixel pixel) {
    std::ranges::fill(m_Pixels, pixel);
}

Image Image::Cropped(int left, int top, int width, int height) const {
    Image part{width, height};
    for (int y = 0; y < std::min(height, m_Height - top); ++y)
        std::copy_n(Row(top + y) + left, std::clamp(m_Width - left, 0, width), part.Row(y));
    return part;
}

Image Image::Halved() const {
    Image half{m_Width / 2, m_Height / 2};
    for (int y = 0; y < half.m_Height; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(2 * y + 1);
        for (int x = 0; x < half.m_Width; ++x, upper += 2, lower += 2) {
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
