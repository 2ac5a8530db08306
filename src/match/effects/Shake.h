#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// Makes a widget tremble for a moment each time it is activated.
class Shake final : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    Routine Co_Shake(float power);

    Vec3 obj_pos{};  ///< Where it rests.
};

}  // namespace snackvolt
