#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Animator;
class Balances;
class Button;
class Label;

namespace Kit {
struct Click;
}

/// A dollar reward that is offered during play, in cash mode: a button that comes up for a while, sometimes
/// out of a word of praise, and pays for an ad. Its object is always active.
class DollarOffer : public Component {
public:
    Label* appreciation = nullptr;
    Button* paypalVidBtn = nullptr;
    /// The button is up.
    bool isPaypalBonus = false;

    /// Pays for a rewarded video or, failing that, for an interstitial.
    void videoBonusPaypal();

protected:
    /// Puts the button and the praise on the stage screen.
    void LayOut(GameObject& stageBar, Balances& balances, Kit::Click click);

    /// Whether the button may come out of a word of praise now.
    virtual bool MayOffer() const = 0;
    virtual void OnPaid() {}

    /// Shows the button for its full time.
    void RaiseButton();
    /// Shows one of three rows, and turns that into the button if MayOffer.
    Routine Co_Appreciate(int firstRow);

private:
    void Pay();
    Routine Co_LowerButton(float delay);

    Animator* m_Praise = nullptr;
    Animator* m_ButtonHolder = nullptr;
    Label* m_RewardText = nullptr;
    GameObject* paypalSpawnner = nullptr;
    RoutineId co;  ///< Takes the button down.
};

}  // namespace snackvolt
