/*
 * Puts the reward layer together under one child of the scene root and links its parts. UIManager
 * comes first, because later parts are placed on its stage bar and settings slot or are given its
 * balances and its device store.
 */
#include "rewards/RewardsLayout.h"

#include "engine/GameObject.h"
#include "rewards/UIManager.h"
#include "rewards/attribution/AttributionCheck.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/levelend/EndController.h"
#include "rewards/levelend/LevelController.h"
#include "rewards/levelend/RewardManager.h"
#include "rewards/notifications/NotificationController.h"
#include "rewards/offers/AudioController.h"
#include "rewards/offers/BonusController.h"
#include "rewards/online/NetWorkManager.h"
#include "rewards/prizebox/RewardBox.h"
#include "rewards/rating/RateAppController.h"
#include "rewards/scratch/ScratchManager.h"
#include "rewards/settings/SetingsController.h"
#include "rewards/stores/StoreController.h"

namespace snackvolt {

void BuildRewards(GameObject& sceneRoot) {
    GameObject& root = sceneRoot.AddChild("Rewards");
    UIManager& manager = UIManager::AddTo(root);

    // The end screen and the cash panel point at each other, so both are made before either is
    // linked.
    EndController& levelEnd = *Sandreef::LevelController::AddTo(root).endScreen;
    RewardManager& cashPanel = RewardManager::AddTo(root, *manager.DeviceStoreScreen);
    levelEnd.rewardScreen = &cashPanel.Object();
    cashPanel.endRewardTxt = levelEnd.costBox.dollars.amount;

    ScratchManager::AddTo(root);
    // UIManager's status check uses this button without a null test, so it must be set before the
    // manager starts.
    manager.videoBonusPaypalBtn =
        BonusController::AddTo(root, *manager.stageBar, *manager.balances).paypalVidBtn;
    Sandreef::AudioController::AddTo(root, *manager.stageBar, *manager.balances);
    RewardBox::AddTo(*manager.stageBar);
    NetWorkManager::AddTo(root);
    AttributionCheck::AddTo();
    NotificationController::AddTo(root);
    RateAppController::AddTo(root);
    SetingsController::AddTo(root, *manager.settingsSlot, UIManager::kSettingsButtonSide);

    // Comes last, because a window added after this search would be missing from the store's list
    // of skins.
    for (const RewardWindow* window : root.FindAllInChildren<RewardWindow>()) {
        if (window->skin != nullptr) manager.StoreScreen->bgs.push_back(window->skin);
    }
}

}  // namespace snackvolt
