#pragma once

#include "match/panels/Panel.h"

namespace snackvolt {

/// The floor tile of a playable cell. The tiles make a chequerboard.
class DefaultPanel final : public Panel {
public:
    using Panel::Panel;

    void SetSprite(int def) override;
};

}  // namespace snackvolt
