/*
 * Records a newly cleared stage, refreshes the level labels from the saved count and then opens
 * the level-end screen, in that order.
 */
#include "rewards/levelend/LevelController.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/levelend/EndController.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt::Sandreef {

void LevelController::loadNextLevel() {
    auto& levelCleared = GlobalDataHandler::Instance().levelCleared;
    // A replayed stage doesn't count.
    const int stage = MatchManager::Instance().m_StageIndex;
    if (stage - 1 == levelCleared.Get()) levelCleared.Set(stage);
    ShowLevel();
    Restart(endScreen->Object());
}

void LevelController::Dismiss() {
    endScreen->Dismiss();
}

void LevelController::ShowLevel() {
    // The last stage is followed by itself.
    constexpr int kLast = GameData::kRouteLength;
    // Clamping keeps next between 1 and kLast: with 4 cleared on a longer route the labels read 5,
    // LEVEL 5 and 6, and with every stage cleared next stays at kLast and the third label is
    // empty.
    const int next = std::clamp(GlobalDataHandler::Instance().levelCleared.Get(), 0, kLast - 1) + 1;
    levelTxt[0]->text = std::to_string(next);
    levelTxt[1]->text = "LEVEL " + std::to_string(next);
    levelTxt[2]->text = next < kLast ? std::to_string(next + 1) : "";
}

}  // namespace snackvolt::Sandreef
