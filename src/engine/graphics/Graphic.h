#pragma once

#include <array>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Painter;

enum class Blend : std::uint8_t { Normal, Additive };

/// Base of the components that draw. A graphic does no work of its own until a frame is drawn, so a headless
/// game pays nothing for it. Its sizes are design units, whatever camera looks at it.
class Graphic : public Component {
public:
    Graphic() : Component(Role::Graphic) {}

    Color color = kWhite;
    Blend blend = Blend::Normal;

    virtual void Draw(Painter& painter) const = 0;

private:
    friend class PropertyTween;
    std::array<std::uint32_t, 4> m_TweenClaims{};
};

}  // namespace snackvolt
