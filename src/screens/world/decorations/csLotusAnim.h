#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// Lets something that floats drift to one side and then the other.
class csLotusAnim final : public Component {
public:
    /// The usual rest between two drifts.
    float delay = 1;
    float minMoveRange = 0, maxMoveRange = 0;
    float minTime = 1, maxTime = 1;

private:
    void Awake() override;
    void OnEnable() override;
    Routine Co_Drift();

    Vec3 m_StartPos{};
};

}  // namespace snackvolt
