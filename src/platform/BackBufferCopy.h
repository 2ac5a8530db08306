#pragma once

#include <memory>

#include "platform/Canvas.h"

struct SDL_Window;

// For the platform layer's own sources only.
namespace snackvolt {

/// Shows parts of an OpenGL window's back buffer without swapping it, so that the back buffer keeps the
/// picture from frame to frame and a frame that changes little costs little. Only some systems can: X with a
/// GL driver that copies a part of the back buffer to the front (as Mesa's do, its software renderer among
/// them).
class BackBufferCopy {
public:
    virtual ~BackBufferCopy() = default;

    /// Null where the window's GL context, which must be current, can't.
    static std::unique_ptr<BackBufferCopy> For(SDL_Window& window);

    /// Shows an area of the back buffer, in pixels from the top left of a window of that height. What was
    /// drawn must have reached the driver.
    virtual void Show(const PixelArea& area, int windowHeight) = 0;
};

}  // namespace snackvolt
