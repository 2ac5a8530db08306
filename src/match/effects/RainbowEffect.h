#pragma once

#include "engine/GameObject.h"
#include "match/effects/BaseRestore.h"

namespace snackvolt {

/// A pooled marker that stays on a target, wherever it moves, for a time.
class RainbowEffect final : public BaseRestore {
public:
    /// `point` is the marker, a child of this object.
    explicit RainbowEffect(GameObject& point) : m_Point(point) {}

    void SetInfo(GameObject& end, float time) {
        m_End = end;
        FollowEnd();
        SetRestoreTime(time);
    }

private:
    static constexpr Vec3 kLift{0, 0, -2};

    void Update() override { FollowEnd(); }

    void FollowEnd() {
        if (m_End) m_Point.SetPosition(m_End->Position() + kLift);
    }

    GameObject& m_Point;
    Handle<GameObject> m_End;
};

}  // namespace snackvolt
