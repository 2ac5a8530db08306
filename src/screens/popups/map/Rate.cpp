/*
 * Chooses between asking for a rating and a plain thank-you by whether a store page address is
 * configured. Whichever way the player leaves, the path ends in ExitClick, which clears
 * m_ratepopchk and closes the popup.
 */
#include "screens/popups/map/Rate.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "platform/Devices.h"
#include "platform/Links.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "services/Settings.h"

namespace snackvolt {

void Rate::Init() {
    title->text = LocalText(MapPopupText::kRateTitle);
    info->text = LocalText(MapPopupText::kRateInfo);
    Btn->text = LocalText(MapPopupText::kRateNow);
    const bool hasStorePage = !Settings::Current().addresses.storePage.empty();
    rateButtons->SetActive(hasStorePage);
    okButton->SetActive(!hasStorePage);
}

void Rate::moveToRate() {
    GameManager& game = GameManager::Instance();
    // The answer is recorded before the link opens, so it doesn't depend on the player coming back
    // from the store.
    game.m_ratechk = true;
    game.m_GameData.Store(&GameData::RatePopupStage, -1);
    Engine::Current().GetDevices().links->Open(Settings::Current().addresses.storePage);
    ExitClick();
}

void Rate::ExitClick() {
    GameManager::Instance().m_ratepopchk = false;
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
