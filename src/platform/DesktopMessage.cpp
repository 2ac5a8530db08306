#include "platform/DesktopMessage.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "platform/Log.h"

namespace snackvolt {

void ShowErrorBox(const std::string& title, const std::string& message) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return;
    // SDL opens a connection of its own for the box, before SDL_Init or after SDL_Quit alike.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        Log::Debug("No message box: {}", SDL_GetError());
}

// In the order in which the C library looks, but for LANGUAGE, a list whose first entry it puts first.
std::string DesktopLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale{value};
        return std::string{locale.substr(0, locale.find(':'))};
    }
    return {};
}

}  // namespace snackvolt
