#pragma once

#include "match/board/BoardList.h"
#include "match/panels/Panel.h"

namespace snackvolt {

/// A golden slab of two to six cells, collected when the last cover over it breaks. One panel lies on the
/// stack of every cell that it covers, and belongs to the top left one. Its Defence is its SteleType.
class StelePanel final : public Panel {
public:
    using Panel::Panel;

    void Init(Board* board, int def, int val, const std::string& addInfo) override;
    void MissionApply() override;

    void CollectIfUncovered();
    /// From the anchor cell's centre to the drawing's, in the panel's own space.
    static Vec2 GetCorrectPos(int steletype);

private:
    void SetSteleBoards(int type);

    BoardList m_ListSteleBoard;
};

}  // namespace snackvolt
