#pragma once

#include "engine/SceneInstance.h"
#include "rewards/offers/DollarOffer.h"
#include "screens/hud/BonusOffers.h"

namespace snackvolt {

/// The dollar bonuses of cash mode: a bubble that floats by now and then, the button that follows a word
/// banner, and a word of praise every thirty swaps or so.
class BonusController final : public DollarOffer, public SceneInstance<BonusController>, public BonusOffers {
public:
    static BonusController& AddTo(GameObject& parent, GameObject& stageBar, Balances& balances);

    Animator* paypalBubble = nullptr;
    /// The wait is over, and the bubble comes as soon as there is an ad for it.
    bool isActivatePaypalBubble = false;
    /// A word of praise is showing.
    bool isBonusActive = false;
    int currentBonus = 0;
    int bonusTarget = 30;

    /// Starts the bubble's cycle, in cash mode.
    void launchBubble();
    void activatePaypalBubble();
    /// Ends the bubble, and starts the wait for the next.
    void activePayaplBubble();

    void setPaypalBonus() override;
    /// Counts an event towards the next word of praise.
    void calculateApp();
    void resetApp();
    void initiatePaypalBonus();

private:
    void Start() override;
    bool MayOffer() const override;
    void OnPaid() override;

    void LayOutBubble(GameObject& stageBar);
    Routine Co_LaunchOnceLoaded();
    Routine Co_WatchForAds();
    Routine Co_EndBubble();
    void WaitForNextBubble();
    Routine Co_Praise();

    Button* m_BubbleButton = nullptr;
    Label* m_BubbleText = nullptr;
    RoutineId co1;  ///< Ends the bubble.
    RoutineId co2;  ///< Waits for the next.
    RoutineId m_AdWatch;
};

}  // namespace snackvolt
