#pragma once

#include "engine/Component.h"
#include "rewards/common/Payout.h"

namespace snackvolt {

class Animator;
class Label;
class SpriteRenderer;

/// The level-end screen: a sheet under the result that offers the coin reward or, in cash mode, pays that at
/// once and offers the dollar reward. Whatever the answer, the game then goes on. One opening takes one
/// answer.
class EndController final : public Component {
public:
    /// A reward's picture and amount, which come and go together.
    struct Offer {
        Animator* animator = nullptr;
        Label* amount = nullptr;
    };
    /// The animators that hold the three buttons.
    struct Buttons {
        Animator* video = nullptr;
        Animator* plain = nullptr;
        Animator* decline = nullptr;
    };

    PerCurrency<Offer> costBox;
    PerCurrency<GameObject*> noteSpawnner;
    Buttons btns;
    Label* plainCaption = nullptr;
    GameObject* bars = nullptr;
    SpriteRenderer* progressBar = nullptr;
    SpriteRenderer* rewardBar = nullptr;
    /// Opened at every second level in cash mode.
    GameObject* rewardScreen = nullptr;
    /// Keeps the pointer and the back key from the whole display once an answer is given.
    GameObject* cover = nullptr;
    Animator* sheet = nullptr;

    /// The coin reward is on offer, not the dollar reward.
    bool isCoin = true;

    // Buttons.
    void cont();
    void contVid();
    void loose();

    void endScreenTerminate();
    Routine coinDelay();
    /// Goes at once, unless it is on its way out already.
    void Dismiss();

private:
    void OnEnable() override;
    void Update() override;

    void AdvanceDollarTrack();
    void OfferCoins();
    void OfferDollars();
    void ShowButtons(bool withVideo);
    /// False when this opening has had its answer.
    bool TakeAnswer();
    Routine Co_EndAction(bool isRedeem);
    void PayOwedCoins();
    Routine Co_Close();

    bool m_OwesCoins = false;
    bool m_IsLeaving = false;
    RoutineId m_Closing;
};

}  // namespace snackvolt
