#pragma once

#include <string>

#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {

/// An arch over the road that asks for a number of stars.
class gateway final : public Component {
public:
    explicit gateway(SpriteRenderer& arch) : gatewaybg(arch) {}

    SpriteRenderer& gatewaybg;

    /// Shows the arch of that part of the route, at its natural size.
    void gatewaybgsetting(int index) {
        gatewaybg.sprite = std::to_string(index + 1) + "_GateWay";
        gatewaybg.size.reset();
    }
};

}  // namespace snackvolt
