#pragma once

#include "match/panels/blockers/ColouredPanel.h"

namespace snackvolt {

/// A block that lets in only a plain piece of its own colour, and makes a line piece of it. Bursts don't
/// reach it: BaseStep::CheckRing sets it off.
class RingPanel final : public ColouredPanel {
public:
    using ColouredPanel::ColouredPanel;

    /// Takes the piece of `source`.
    void Brust(Board* source, PanelHitAction Complete) override;

private:
    Routine Co_Combine(Board* source);
};

}  // namespace snackvolt
