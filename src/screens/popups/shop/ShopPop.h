#pragma once

#include <vector>

#include "core/CorePorts.h"
#include "screens/freecoin/FreeCoinOffer.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class ParticleSystem;
class Restore;
class ShopItem;

/// Sells gold packs and the freedom from advertisements, and offers the free-coin video.
class ShopPop final : public BackClickPop, public FreeCoinOffer, public ShopTimers {
public:
    static constexpr int kGoldPacks = 6;
    /// The row of the shop table that follows the packs.
    static constexpr int kAdsFreeRow = kGoldPacks;
    /// The size of the gold's figures at rest.
    static constexpr float kGoldSize = 30;

    Label* titletxt = nullptr;
    Label* m_nowgold = nullptr;
    Label* saletime = nullptr;  ///< Its parent shows during a sale.
    std::vector<ShopItem*> m_Grid;
    Restore* adsfree = nullptr;
    ParticleSystem* confetti = nullptr;

    /// Gold that the player already has, but that the counter has still to count up.
    int addmoney = 0;

    void Init() override;
    void GridSetting();
    void ShopPopSetting() { GridSetting(); }
    /// Covers the ads-free row once it has been bought.
    void RestoreSetting();
    void saletimedisplay(const std::string& time);

    /// Credits and stores gold, and counts it up.
    void GoldSetting(int rewardmoney);
    void AddMyGold();

    void freecoindisplay() override { ShowReady(); }
    void freecointimedisplay(const std::string& time) override { ShowTimeLeft(time); }

    void BuyAdsFreeClick();
    void freecoinclick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

private:
    void OnEnable() override { ListenForVideos(*this); }
    void OnDisable() override { StopListeningForVideos(*this); }

    void PayFreeReward(const FreeReward& reward) override;

    RoutineId m_CountUp;
};

void BuildShopPop(GameObject& popup);

}  // namespace snackvolt
