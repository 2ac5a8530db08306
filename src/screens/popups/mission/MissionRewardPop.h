#pragma once

#include <array>
#include <vector>

#include "core/save/CashItem.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// Pays the reward for the whole special mission, which ends the mission.
class MissionRewardPop final : public BackClickPop {
public:
    static constexpr std::size_t kBoosterSlots = 2;

    Label* titletxt = nullptr;
    Label* getbutton = nullptr;
    Label* goldtxt = nullptr;
    std::array<SpriteRenderer*, kBoosterSlots> List_ItemSprite{};

    int rewardgold = 0;
    /// The kinds that the table lists. Those that have a slot are paid, one booster each.
    std::vector<CashItem> List_Item;

    void Init() override;
    void RewardClick();
    void BackButtonClick() override { RewardClick(); }
};

void BuildMissionRewardPop(GameObject& popup);

}  // namespace snackvolt
