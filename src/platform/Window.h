#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/InputEvent.h"

struct SDL_Window;

namespace snackvolt {

class Canvas;
class Image;

/// No window could be opened. The message is for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's resizable window on the desktop, and what the player does in it. There is one at a time.
class Window {
public:
    /// What has happened since the last look.
    struct Events {
        std::vector<InputEvent> input;  ///< Positions are pixels of the canvas.
        bool needsRedraw = false;       ///< The window, or what it showed, is new.
        bool focusGained = false;
        bool focusLost = false;  ///< To another window, or by being minimised.
        bool closeRequested = false;
    };

    /// Opens a window in the shape of `contentSize`. Throws WindowError when there is no display.
    Window(const std::string& title, Vec2 contentSize);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Canvas& GetCanvas() const { return *m_Canvas; }
    /// How the canvas draws, for people: which renderer and driver, and where it keeps the picture.
    const std::string& DrawingMethod() const { return m_DrawingMethod; }
    void SetIcon(const Image& icon);
    /// Gives the window that size, or the largest of that shape that sits well on the desktop.
    void FitTo(Vec2 contentSize);

    Events PollEvents();
    /// Sleeps until there is something to poll.
    void WaitForEvent();
    /// The same, but for that many milliseconds at most. True when there is something to poll.
    bool WaitForEvent(int milliseconds);
    /// As of the last poll.
    bool IsMinimised() const { return m_Minimised; }

private:
    /// Keeps SDL's video running for as long as it lives.
    struct Video {
        Video();
        ~Video();
    };

    Vec2 PixelsPerPoint() const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<Canvas> m_Canvas;
    std::string m_DrawingMethod;
    bool m_Minimised = false;
};

}  // namespace snackvolt
