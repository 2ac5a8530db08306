#pragma once

#include "core/stage/MissionInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

class SpriteRenderer;

/// A goal's icon on its way from the board to the goal bar. Pooled; it returns by itself, and one that is
/// recalled sooner never arrives.
class GoalFlight final : public Component {
public:
    static const Template PF_GetMissionItem;

    /// Positions are on the HUD.
    struct Route {
        Vec3 start{};
        const GameObject* slot = nullptr;
        int sequence = 0;  ///< The place in its volley. Later icons fly more slowly, which strings them out.
        Action onArrival;
    };

    explicit GoalFlight(SpriteRenderer& icon) : m_Icon(icon) {}

    void SetRoute(Route route);
    /// With `pulse` the icon swells once before it leaves.
    void Fly(MissionKind kind, bool pulse);
    /// A stele, in its own shape, shakes itself free first; with `swell` it is larger meanwhile.
    void FlyStele(MissionKind kind, int steletype, bool swell);

private:
    void OnDisable() override;

    Routine Co_Pulse();
    Routine Co_ShakeFree(bool swell);
    Routine Co_Fly();

    SpriteRenderer& m_Icon;
    Route m_Route;
    Tween m_Scaling;
    Sequence m_Wobble;
};

}  // namespace snackvolt
