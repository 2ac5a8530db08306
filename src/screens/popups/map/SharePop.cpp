/*
 * Shows the request to share and, when the player agrees, closes the popup, hides the map's share
 * icon and stores the choice before starting the share.
 */
#include "screens/popups/map/SharePop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "screens/world/WorldMapUI.h"
#include "services/wrappers/SocialShare_Manager.h"

namespace snackvolt {

void SharePop::Init() {
    title_txt->text = LocalText(PopupText::kNotice);
    notice_txt->text = LocalText(MapPopupText::kShareInfo);
}

void SharePop::ButtonClick() {
    ExitClick();
    WorldMapUI::Instance().Share_icon->SetActive(false);
    // Pressing the button is what counts. The flag is set before ShareLink is called, whatever
    // comes of the share.
    GameManager::Instance().m_GameData.Store(&GameData::sharechk, true);
    SocialShare_Manager::Instance().ShareLink();
}

void SharePop::ExitClick() {
    ParentPop().ComeBackGame();
}

}  // namespace snackvolt
