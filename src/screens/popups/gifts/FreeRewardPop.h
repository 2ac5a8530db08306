#pragma once

#include <vector>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class ScrollView;
class SpriteRenderer;

/// One row of the list of free rewards.
class FreeRewarditem final : public Component {
public:
    static constexpr float kPitch = 88;
    static constexpr float kNumberSize = 24, kCurrentNumberSize = 30;

    /// Adds the row at its place in a list that hangs down from `list`.
    static FreeRewarditem& AddTo(GameObject& list, int index);

    Label* listindex = nullptr;
    SpriteRenderer* rewarditem = nullptr;
    Label* rewarditemcount = nullptr;
    GameObject* nowreward = nullptr;  ///< Lights up the reward that comes next.

    void Init(int index);
    void rewardSetting(int index);
};

/// Lists the rewards that the free-coin videos pay in turn, and marks the next one.
class FreeRewardPop final : public BackClickPop {
public:
    Label* titletxt = nullptr;
    ScrollView* m_scrollview = nullptr;
    GameObject* m_Current = nullptr;
    /// Grows to the length of the table when the popup first opens.
    std::vector<FreeRewarditem*> m_Grid;

    void Init() override;
    void GridSetting();
    void OkClick();
    void BackButtonClick() override { OkClick(); }
};

void BuildFreeRewardPop(GameObject& popup);

}  // namespace snackvolt
