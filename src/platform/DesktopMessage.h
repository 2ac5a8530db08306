#pragma once

#include <string>

namespace snackvolt {

/// Shows a message in a box of the desktop's own and waits until the player closes it: for what must be said
/// when the game's own dialogs can't be, as when it can't start. Does nothing without a display.
void ShowErrorBox(const std::string& title, const std::string& message);

/// The locale that the desktop's messages are in, such as "de_DE.UTF-8"; empty if none is set.
std::string DesktopLocale();

}  // namespace snackvolt
