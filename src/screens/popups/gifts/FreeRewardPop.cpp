/*
 * Fills the list of free rewards from the table and scrolls to the one that is next. The rows are
 * built on demand and kept, so later openings only refresh them through FreeRewarditem::Init. The
 * saved reward index decides which row is highlighted and where the marker stands.
 */
#include "screens/popups/gifts/FreeRewardPop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/ScrollView.h"
#include "screens/kit/Displays.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/gifts/GiftTexts.h"

namespace snackvolt {

void FreeRewarditem::Init(int index) {
    const bool isCurrent = index == GameManager::Instance().m_GameData.FreeRewardnowindex;
    nowreward->SetActive(isCurrent);
    // Indexes start at zero but players see numbers from one: index 0 is shown as 1.
    listindex->text = std::to_string(index + 1);
    listindex->size = isCurrent ? kCurrentNumberSize : kNumberSize;
    rewardSetting(index);
}

void FreeRewarditem::rewardSetting(int index) {
    const FreeReward& reward = TableDataManager::Instance().m_FreeRewardlist.at(index);
    if (reward.type == FreeReward::kBooster)
        rewarditem->sprite = Kit::BoosterSprite(Boosters::FromNumber(reward.kind - 1));
    // For gold, kind picks the picture and not the amount: kind 2 gives "gold_02". The amount
    // comes from reward.reward.
    if (reward.type == FreeReward::kGold) rewarditem->sprite = fmt::format("gold_0{}", reward.kind);
    rewarditemcount->text = std::to_string(reward.reward);
}

void FreeRewardPop::Init() {
    titletxt->text = LocalText(GiftText::kFreeRewardsTitle);
    GridSetting();
}

void FreeRewardPop::GridSetting() {
    const int count = static_cast<int>(TableDataManager::Instance().m_FreeRewardlist.size());
    for (int index = 0; index < count; ++index) {
        // True only when the rows built so far have run out. With 10 rewards the first opening
        // adds 10 rows, and the next adds none.
        if (index == std::ssize(m_Grid))
            m_Grid.push_back(&FreeRewarditem::AddTo(m_scrollview->Content(), index));
        m_Grid[index]->Init(index);
    }
    m_scrollview->SetContentHeight(count * FreeRewarditem::kPitch);

    const int current = GameManager::Instance().m_GameData.FreeRewardnowindex;
    // An index outside the table hides the marker, and the return below then keeps it from being
    // used on m_Grid.
    m_Current->SetActive(current >= 0 && current < count);
    if (!m_Current->IsActiveSelf()) return;
    // Must come after the loop, which guarantees that the current row exists.
    m_Current->localPosition.y = m_Grid[current]->Object().localPosition.y;
    m_scrollview->ScrollTo(m_Current->localPosition);
}

void FreeRewardPop::OkClick() {
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
