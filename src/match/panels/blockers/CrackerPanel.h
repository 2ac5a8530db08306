#pragma once

#include "match/panels/blockers/ColouredPanel.h"

namespace snackvolt {

/// A block that breaks at once, to a direct hit or to a piece of its own colour that bursts next to it.
class CrackerPanel final : public ColouredPanel {
public:
    using ColouredPanel::ColouredPanel;

    void Brust(Board* arroundRoot, PanelHitAction Complete) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Cracker); }

private:
    bool IsBrokenBy(const Board* arroundRoot) const;
};

}  // namespace snackvolt
