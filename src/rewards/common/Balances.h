#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"
#include "rewards/common/Payout.h"

namespace snackvolt {

class Label;

/// The two balances side by side, the dollars with the line that says they are only for play.
/// GlobalDataHandler writes those on the stage screen, and every reward screen shows a copy of them.
class Balances final : public Component {
public:
    /// At scale 1.
    static constexpr Vec2 kSize{440, 92};

    static Balances& AddOriginal(GameObject& parent, Vec2 position, float scale);
    static Balances& AddCopy(GameObject& parent, Vec2 position, float scale = 1);

    PerCurrency<Label*> amount;
    PerCurrency<GameObject*> icon;  ///< Where notes fly to.
    GameObject* dollarBox = nullptr;

private:
    static Balances& AddTo(GameObject& parent, Vec2 position, float scale);

    void OnEnable() override { Update(); }
    void Update() override;

    bool m_IsCopy = false;
};

}  // namespace snackvolt
