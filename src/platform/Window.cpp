#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/SdlSurface.h"
#include "platform/WindowCanvas.h"

namespace snackvolt {
namespace {

/// Leaves room for the title bar, and for panels that the desktop doesn't report.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 240;
/// Without a graphics card, Mesa's software rasteriser starts a thread for every core, and the window draws
/// little at a time: waking many threads for it costs more than the drawing. Two keep a full cascade at 60
/// frames a second.
constexpr int kSoftwareRasterThreads = 2;

/// SDL settles for one of these when it finds no display, and the game would then run unseen.
bool IsUnseenDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

glm::ivec2 SizeOnDesktop(Vec2 contentSize, int display) {
    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(display, &desktop) == 0) {
        const Vec2 ratio = Vec2{desktop.w, desktop.h} * kShareOfDesktop / contentSize;
        scale = std::min({scale, ratio.x, ratio.y});
    }
    // The height follows the rounded width, which keeps the shape to within half a pixel.
    return contentSize * (std::floor(contentSize.x * scale) / contentSize.x) + 0.5f;
}

SDL_Window* OpenWindow(const std::string& title, Vec2 contentSize) {
    const glm::ivec2 size = SizeOnDesktop(contentSize, 0);
    // Hidden at first, because choosing a renderer may make it anew.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) throw WindowError(std::string{"Cannot open a window: "} + SDL_GetError());
    return window;
}

std::optional<InputEvent> ButtonEvent(InputEvent::Kind kind, const SDL_MouseButtonEvent& event) {
    InputEvent input{.kind = kind, .position = {event.x, event.y}};
    switch (event.button) {
        case SDL_BUTTON_LEFT: input.button = PointerButton::Primary; return input;
        case SDL_BUTTON_RIGHT: input.button = PointerButton::Secondary; return input;
        case SDL_BUTTON_MIDDLE: input.button = PointerButton::Middle; return input;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> KeyEvent(InputEvent::Kind kind, const SDL_KeyboardEvent& event) {
    struct Binding {
        SDL_Keycode code;
        Key key;
    };
    constexpr Binding kBindings[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
    };
    const auto binding = std::ranges::find(kBindings, event.keysym.sym, &Binding::code);
    if (binding == std::end(kBindings)) return std::nullopt;
    // A held Esc would close one popup after another.
    if (event.repeat != 0 && binding->key != Key::Backspace) return std::nullopt;
    return InputEvent{.kind = kind, .key = binding->key};
}

// The mouse coming and going, focus and moves leave the picture as it was.
bool LosesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

// SDL reports the first finger as the left button too, so listening to the mouse alone hears each touch once.
std::optional<InputEvent> ToInput(const SDL_Event& event) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent{.kind = PointerMove, .position = {event.motion.x, event.motion.y}};
        case SDL_MOUSEBUTTONDOWN: return ButtonEvent(PointerDown, event.button);
        case SDL_MOUSEBUTTONUP: return ButtonEvent(PointerUp, event.button);
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Wheel, .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN: return KeyEvent(KeyDown, event.key);
        case SDL_KEYUP: return KeyEvent(KeyUp, event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Unless the player chose a number; a graphics card's driver doesn't read it.
    const int rasterThreads = std::min(kSoftwareRasterThreads, std::max(1, SDL_GetCPUCount()));
    SDL_setenv("LP_NUM_THREADS", std::to_string(rasterThreads).c_str(), /*overwrite=*/0);

    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (started && (!IsUnseenDriver(driver) || (chosen != nullptr && SDL_strcasecmp(chosen, driver) == 0)))
        return;

    const std::string reason = started ? "" : std::string{" ("} + SDL_GetError() + ")";
    SDL_Quit();
    throw WindowError("There is no display to open a window on" + reason +
                      ". Start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2 contentSize)
    : m_Window(OpenWindow(title, contentSize), SDL_DestroyWindow) {
    WindowCanvas canvas = OpenWindowCanvas(*m_Window);
    m_Canvas = std::move(canvas.canvas);
    m_DrawingMethod = std::move(canvas.method);
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestSide, kSmallestSide);
    SDL_ShowWindow(m_Window.get());
}

Window::~Window() = default;

void Window::SetIcon(const Image& icon) {
    SDL_SetWindowIcon(m_Window.get(), ViewAsSurface(icon).get());
}

void Window::FitTo(Vec2 contentSize) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_Window.get()));
    const glm::ivec2 size = SizeOnDesktop(contentSize, display);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowSize(m_Window.get(), size.x, size.y);
    SDL_SetWindowPosition(m_Window.get(), centred, centred);
}

Window::Events Window::PollEvents() {
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (std::optional<InputEvent> input = ToInput(event)) {
            input->position *= PixelsPerPoint();
            events.input.push_back(std::move(*input));
        }
        if (LosesPicture(event)) events.needsRedraw = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            events.focusGained = true;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                              event.window.event == SDL_WINDOWEVENT_MINIMIZED))
            events.focusLost = true;
        if (event.type == SDL_QUIT) events.closeRequested = true;
    }
    m_Minimised = (SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    return events;
}

void Window::WaitForEvent() {
    SDL_WaitEvent(nullptr);
}

bool Window::WaitForEvent(int milliseconds) {
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

// On a dense display the desktop counts in points of several pixels.
Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    return m_Canvas->Size() / Vec2{points};
}

}  // namespace snackvolt
