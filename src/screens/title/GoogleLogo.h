#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// The first scene: plays the intro, and moves on to the logo scene after two seconds.
class GoogleLogo final : public Component {
private:
    void Start() override;
    void Update() override;

    double Starttime = 0;
};

}  // namespace snackvolt
