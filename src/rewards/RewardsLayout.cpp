#include "rewards/RewardsLayout.h"

#include "engine/GameObject.h"
#include "rewards/common/Balances.h"
#include "rewards/levelend/LevelController.h"
#include "screens/hud/HudLayout.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace snackvolt {

void BuildRewards(GameObject& sceneRoot) {
    GameObject& root = sceneRoot.AddChild("Rewards");
    Balances::AddOriginal(UI_ThreeMatch::Instance().Object(), HudLayout::kFreeUnderGoals.Centre(), 0.68f);
    Sandreef::LevelController::AddTo(root);
}

}  // namespace snackvolt
