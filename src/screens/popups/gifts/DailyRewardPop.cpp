/*
 * Chooses what the reward popup shows: a freshly drawn daily reward or the reward of a free-coin
 * video, depending on a flag in the game manager. A daily reward is only recorded in the public
 * fields, to be paid after closing, whereas a video's booster is granted during Init. Both paths
 * end in the same two display helpers.
 */
#include "screens/popups/gifts/DailyRewardPop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/Random.h"
#include "screens/freecoin/FreeCoinOffer.h"
#include "screens/kit/Displays.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/gifts/GiftTexts.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {
namespace {

constexpr int kRowsInDraw = 11;
constexpr int kLastStageOfSmallRewards = 20;

DailyReward DrawDailyReward() {
    const auto& rows = TableDataManager::Instance().m_DailyReward;
    // An empty table gives a default reward instead of an index into nothing.
    if (rows.empty()) return {};
    // Only the first 11 rows take part; a table of 7 rows draws from those 7.
    return rows[Random::Rules().Range(0, std::min(kRowsInDraw, static_cast<int>(rows.size())))];
}

}  // namespace

void DailyRewardPop::Init() {
    const bool isForVideo = GameManager::Instance().m_adsRewardchk;
    title->text = LocalText(isForVideo ? PopupText::kGetReward : GiftText::kDailyTitle);
    button->text = LocalText(GiftText::kCollect);
    if (isForVideo)
        AdsReward();
    else
        DailyRewardSetting();
}

void DailyRewardPop::DailyRewardSetting() {
    const DailyReward reward = DrawDailyReward();
    DailyRewardtype = reward.type;
    if (reward.type == DailyReward::kBooster) {
        // The meaning of reward1 depends on the type: here it is a booster number, for gold it is
        // the smaller amount.
        itemtype = Boosters::FromNumber(reward.reward1);
        ShowBooster(itemtype);
    } else if (reward.type == DailyReward::kGold) {
        // Stage 20 still gets reward1, and stage 21 is the first to get reward2.
        const bool isBeginner = StageItemManager::Instance().totalNowStage <= kLastStageOfSmallRewards;
        DailyRewardcnt = isBeginner ? reward.reward1 : reward.reward2;
        ShowGold(DailyRewardcnt);
    }
}

void DailyRewardPop::AdsReward() {
    const FreeReward* reward = CurrentFreeReward();
    if (reward == nullptr) return;
    // Shown only: granting gold here would pay it twice.
    if (reward->type == FreeReward::kGold) return ShowGold(reward->reward);

    // The table counts boosters from one and FromNumber from zero, so kind 1 becomes number 0.
    const CashItem kind = Boosters::FromNumber(reward->kind - 1);
    Boosters::Grant(kind, 1);
    ShowBooster(kind);
}

void DailyRewardPop::ShowGold(int gold) {
    DailyRewardSpr->sprite = "gold_02";
    DailyRewardLabel->text = std::to_string(gold);
}

void DailyRewardPop::ShowBooster(CashItem kind) {
    DailyRewardSpr->sprite = Kit::BoosterSprite(kind);
    DailyRewardLabel->text = Boosters::Name(kind);
}

// The collect button is wired to this as well, so the back key and the button close the popup
// alike.
void DailyRewardPop::BackButtonClick() {
    ParentPop().MoveToBottom();
}

}  // namespace snackvolt
