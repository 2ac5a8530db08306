#pragma once

#include <memory>
#include <string>

#include "platform/Canvas.h"

struct SDL_Window;

namespace snackvolt {

struct WindowCanvas {
    std::unique_ptr<Canvas> canvas;
    /// How it draws, for people.
    std::string method;
};

/// A canvas that shows in the window, and must go before it. It draws with the graphics card or, on a machine
/// whose drivers can't, with the processor.
WindowCanvas OpenWindowCanvas(SDL_Window& window);

}  // namespace snackvolt
