#include "screens/popups/PopupsLayout.h"

#include "screens/popups/Popup_Manager.h"
#include "screens/popups/StagePopupOpener.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/standins/AdCard.h"
#include "screens/popups/standins/GamesScreen.h"
#include "screens/popups/standins/PurchaseDialog.h"

namespace snackvolt {

void BuildPopups(GameObject& root) {
    Popup_Manager::AddTo(root).Object().Add<StagePopupOpener>();
    Loading::AddTo(root);
    AdCard::AddTo(root);
    PurchaseDialog::AddTo(root);
    GamesScreen::AddTo(root);
}

}  // namespace snackvolt
