#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "rewards/common/Payout.h"

namespace snackvolt {

class Label;
class RewardWindow;
class ScratchSurface;
class SpriteRenderer;

/// The scratch card that is offered at the first start of each day. It is always active.
class ScratchManager final : public Component, public SceneInstance<ScratchManager> {
public:
    /// One of the days whose cards are counted.
    struct DayMarker {
        SpriteRenderer* ground = nullptr;
        Label* title = nullptr;
        SpriteRenderer* icon = nullptr;
        GameObject* tick = nullptr;
    };

    static ScratchManager& AddTo(GameObject& parent);

    RewardWindow* container = nullptr;
    ScratchSurface* card = nullptr;
    /// The prizes under the cover: an amount, whose parent is the whole prize.
    PerCurrency<Label*> currencyHolder;
    PerCurrency<GameObject*> spawnner;
    /// The wrapping that the card comes in.
    GameObject* DR_Main = nullptr;
    /// Shows how to scratch, until the player does.
    GameObject* hint = nullptr;
    /// Under the card: how to scratch it, and then what it has won.
    Label* caption = nullptr;
    std::array<DayMarker, 7> items;

    /// The card is showing, and hasn't been answered.
    bool isActive = false;
    bool isPaypal = false;

    void activateDailyReward();
    void endDailyReward();

    // Buttons.
    /// Gives the day's card up.
    void closeDailyReward();
    /// Unwraps it.
    void claimSelected();

private:
    void Start() override { StartRoutine(Co_OfferIfDue()); }

    Routine Co_OfferIfDue();
    void ShowDays();
    void OnScratched();
    Routine Co_Pay();

    double m_NextRubSound = 0;
};

}  // namespace snackvolt
