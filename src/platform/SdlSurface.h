#pragma once

#include <memory>

#include <SDL_surface.h>

#include "platform/Image.h"

// For the platform layer's own sources only: no other layer can include SDL.
namespace snackvolt {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// A surface for reading the image's own pixels. It must go before the image.
inline SdlSurface ViewAsSurface(const Image& image) {
    return SdlSurface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Row(0)), image.Width(),
                                                         image.Height(), 32, image.Width() * sizeof(Pixel),
                                                         SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace snackvolt
