/*
 * Holds what the stage popups share: the title of the stage being played and the way out to the
 * world map. AbandonStage records in shared flags how the stage was left before it starts closing
 * the popup.
 */
#include "screens/popups/stage/LeavingStage.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "match/MatchManager.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {

std::string PlayedStageTitle() {
    const int stage = MatchManager::Instance().m_StageIndex;
    // The base itself still counts as a normal stage; only numbers above it are missions.
    if (stage > GameData::kMissionStageBase) return LocalText(PopupText::kSpecialMission);
    return fmt::format("Level {0}", stage);
}

void AbandonStage(Parent_Pop& popup) {
    GameManager& game = GameManager::Instance();
    StageItemManager& route = StageItemManager::Instance();
    if (game.newstageclear) {
        // It was cleared before it was restarted, so the truck still moves on.
        route.playExitchk = true;
    } else {
        game.playquitchk = true;
        route.nextplaychk = false;
    }
    BannerAd::Hide();
    Popup_Manager::Instance().adddisplaysetting();
    // Comes last, so that anything the closing sets off finds the flags already set.
    popup.MoveToBottom(StageExit::WorldMap);
}

}  // namespace snackvolt
