/*
 * Assembles the popup system: the stage popup opener and the save notices share the popup
 * manager's own object, while the busy indicator, the ad card, the purchase dialog and the games
 * screen are added to the root.
 */
#include "screens/popups/PopupsLayout.h"

#include "screens/popups/Popup_Manager.h"
#include "screens/popups/StagePopupOpener.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/dialogs/SaveNotices.h"
#include "screens/popups/standins/AdCard.h"
#include "screens/popups/standins/GamesScreen.h"
#include "screens/popups/standins/PurchaseDialog.h"

namespace snackvolt {

void BuildPopups(GameObject& root) {
    GameObject& manager = Popup_Manager::AddTo(root).Object();
    manager.Add<StagePopupOpener>();
    manager.Add<SaveNotices>();
    Loading::AddTo(root);
    AdCard::AddTo(root);
    PurchaseDialog::AddTo(root);
    GamesScreen::AddTo(root);
}

}  // namespace snackvolt
