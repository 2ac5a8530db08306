#pragma once

#include <memory>

#include "platform/Canvas.h"

struct SDL_Window;

namespace snackvolt {

/// A canvas that shows in the window, and must go before it. It draws with the graphics card or, on a machine
/// whose drivers can't, with the processor.
std::unique_ptr<Canvas> OpenWindowCanvas(SDL_Window& window);

}  // namespace snackvolt
