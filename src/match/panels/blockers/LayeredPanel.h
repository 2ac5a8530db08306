#pragma once

#include "match/panels/Panel.h"

namespace snackvolt {

/// A panel that loses a layer to every hit, and counts each one for its goal. As it is, it plays the wafer,
/// the bread block, the ice cage and the lolly cage. What a hit on each kind shows, sounds and counts for is
/// a row of the table in LayeredPanel.cpp.
class LayeredPanel : public Panel {
public:
    using Panel::Panel;

    void Brust(Board* arroundRoot, PanelHitAction Complete) final;
    void MissionApply() final;

protected:
    /// Defence has just been lowered, and the cell has not heard of it yet.
    virtual void OnLayerLost() {}
};

}  // namespace snackvolt
