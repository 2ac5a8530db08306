#pragma once

#include "match/panels/Panel.h"

namespace snackvolt {

/// Base of the cracker and the ring, whose stored defence is their colour.
class ColouredPanel : public Panel {
public:
    using Panel::Panel;

    void Init(Board* board, int def, int val, const std::string& addInfo) override;
    /// ColorType::Rnd draws one of the stage's colours.
    void SetColorSprite(int def);
};

}  // namespace snackvolt
