/*
 * Declining starts the close, then runs the close action, emptied beforehand so that it runs once.
 */
#include "screens/popups/dialogs/TwoButtonPopup.h"

namespace snackvolt {

void TwoButtonPopup::OnCloseClickButton() {
    ExitClick();
    if (const Action action = std::exchange(*CloseButtonAction, {})) action();
}

}  // namespace snackvolt
