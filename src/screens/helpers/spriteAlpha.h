#pragma once

#include "engine/Component.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

/// Fades its object in when it first appears, after a moment of staying unseen.
class spriteAlpha final : public Component {
public:
    Tween ta;

private:
    void Start() override;
};

}  // namespace snackvolt
