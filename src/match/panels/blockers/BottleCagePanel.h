#pragma once

#include "match/panels/Panel.h"

namespace snackvolt {

class Item;

/// A cage that shrugs off every hit. Its layers are locks, and each key that bursts opens one.
class BottleCagePanel final : public Panel {
public:
    using Panel::Panel;

    void Init(Board* board, int def, int val, const std::string& addInfo) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Bottle); }

    /// A copy of the key flies here and opens a lock.
    void BottleBrust(const Item& key);

private:
    Routine Co_Key(Board* keyCell, ColorType color);
    void OpenLock();

    /// The locks for which no key is on its way yet.
    int RemoveChek = 0;
};

}  // namespace snackvolt
