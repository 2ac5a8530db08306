#pragma once

#include "match/panels/Panel.h"

namespace snackvolt {

/// A quarter of a 2 x 2 cake. Each quarter has two slices, which hits take; when all eight are gone the cake
/// goes off, and a wave rolls over the whole board.
class CakePanel final : public Panel {
public:
    using Panel::Panel;

    void Init(Board* board, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, PanelHitAction Complete) override;

private:
    // These are asked of the top left quarter.
    bool IsEaten() const;
    /// Counts a slice. True when it was the last.
    bool CakeBrustCount();
    void RemoveCake();

    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;
};

}  // namespace snackvolt
