#pragma once

#include "engine/Component.h"
#include "engine/Template.h"
#include "platform/Geometry.h"
#include "rewards/common/Payout.h"

namespace snackvolt {

class Balances;

/// The burst of coins or notes that flies to a balance at every payout. It runs each time its object is
/// activated, and deactivates that when it is over.
class NoteSpawnner final : public Component {
public:
    static constexpr int kCount = 7;

    /// Returns the object to activate. `parent` stays active, so that the notes outlive the screen that paid.
    static GameObject& AddTo(GameObject& parent, Currency currency, Vec2 origin, Balances& balances);
    static PerCurrency<GameObject*> AddBoth(GameObject& parent, Vec2 origin, Balances& balances);

    NoteSpawnner(Currency currency, GameObject& destination);

    GameObject& target;
    int count = kCount;  ///< Notes still to come after the next.

    void playCollect();

private:
    void OnEnable() override { StartRoutine(Co_Burst()); }
    Routine Co_Burst();

    Template m_Note;
};

}  // namespace snackvolt
