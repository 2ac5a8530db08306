/*
 * Finds out whether the current GL context can copy part of its back buffer to the front, and
 * wraps the driver's function if so. GlxFor goes through the conditions one by one: an X11 window,
 * a current GLX context, the extension in the driver's list and the function itself. A failed
 * condition gives null, as does a build without X11.
 */
#include "platform/BackBufferCopy.h"

#include <cstring>

#include <SDL.h>
#include <SDL_syswm.h>

namespace snackvolt {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

using CurrentContext = void* (*)();
using QueryExtensions = const char* (*)(Display* display, int screen);
using CopySubBuffer = void (*)(Display* display, ::Window drawable, int x, int y, int width, int height);

class GlxBackBufferCopy final : public BackBufferCopy {
public:
    GlxBackBufferCopy(Display* display, ::Window window, CopySubBuffer copy)
        : m_Display(display), m_Window(window), m_Copy(copy) {}

    // GL counts rows from the bottom.
    void Show(const PixelArea& area, int windowHeight) override {
        // The lower edge becomes the origin: in a window 600 high, an area from row 100 to 150 is
        // copied from y 450 with a height of 50.
        m_Copy(m_Display, m_Window, area.min.x, windowHeight - area.max.y, area.Width(), area.Height());
    }

private:
    // Both belong to SDL, so this object must not outlive the window.
    Display* m_Display;
    ::Window m_Window;
    CopySubBuffer m_Copy;
};

std::unique_ptr<BackBufferCopy> GlxFor(SDL_Window& window) {
    SDL_SysWMinfo system;
    // SDL reads the version to learn which layout of the struct the caller has, so it must be
    // filled in before the call.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* display = system.info.x11.display;
    // SDL may draw through EGL even on X.
    const auto context = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    // With EGL no GLX context is current, and a GLX copy would have nothing to work on.
    if (context == nullptr || context() == nullptr) return nullptr;

    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = query != nullptr ? query(display, DefaultScreen(display)) : nullptr;
    // The driver hands out functions for any name, so only the list says what it can do.
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr)
        return nullptr;
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (copy == nullptr) return nullptr;
    return std::make_unique<GlxBackBufferCopy>(display, system.info.x11.window, copy);
}

#else

std::unique_ptr<BackBufferCopy> GlxFor(SDL_Window&) {
    return nullptr;
}

#endif

}  // namespace

std::unique_ptr<BackBufferCopy> BackBufferCopy::For(SDL_Window& window) {
    return GlxFor(window);
}

}  // namespace snackvolt
