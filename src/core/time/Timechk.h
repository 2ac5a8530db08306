#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// Watches the start-up. It lives outside the scenes, from the intro until the title screen removes it.
class Timechk final : public Component, public SceneInstance<Timechk> {
public:
    double LogoTime = 0;        ///< Real seconds from the launch to its first frame.
    bool isLoadingChek = true;  ///< False once the start-up has been interrupted.

    void Destroy();

private:
    void Start() override;
};

}  // namespace snackvolt
