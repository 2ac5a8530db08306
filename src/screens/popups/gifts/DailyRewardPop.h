#pragma once

#include "core/save/CashItem.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// Draws and shows the daily reward, which the popup manager pays when the popup has closed. It also shows
/// what a free-coin video has earned.
class DailyRewardPop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* button = nullptr;
    SpriteRenderer* DailyRewardSpr = nullptr;
    Label* DailyRewardLabel = nullptr;

    // What was drawn.
    int DailyRewardtype = 0;
    int DailyRewardcnt = 0;
    CashItem itemtype = CashItem::None;

    void Init() override;
    /// Pays a booster at once. A video's gold has been paid already.
    void AdsReward();
    void DailyRewardSetting();
    void BackButtonClick() override;

private:
    void ShowGold(int gold);
    void ShowBooster(CashItem kind);
};

void BuildDailyRewardPop(GameObject& popup);

}  // namespace snackvolt
