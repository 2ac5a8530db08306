// The swap gesture: press a piece, and slide onto a neighbour.

#include <algorithm>

#include "engine/Port.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/pieces/Item.h"
#include "match/pieces/PieceEater.h"
#include "match/ports/StageHud.h"

namespace snackvolt {

// These fields are shared by all pieces, because the piece that the pointer enters reads what the
// pressed piece wrote.
void Item::ForgetGesture() {
    Swap_A = nullptr;
    Swap_B = nullptr;
    SwitchStart = false;
    SwitchingTouch = false;
    SelectedEater = nullptr;
}

// Compares by identity. A side that has no cell is skipped, so the edge of the board needs no
// special case.
bool Item::CheackNeighbor(const Item* other) const {
    return std::ranges::any_of(kSides, [this, other](SQR_DIR side) {
        const Board* neighbour = m_Board->Neighbour(side);
        return neighbour != nullptr && neighbour->m_Item == other;
    });
}

void Item::OnPointerDown() {
    SwitchingTouch = false;
    const TouchState mode = MatchManager::Instance().m_TouchState;
    if (mode == TouchState::CashItemUse) {
        if (StageHud* hud = Port<StageHud>::Find()) hud->CashItemUse(m_Board);
    } else {
        // Every mode but CashItemUse remembers the pressed piece, but only Switching arms the
        // slide.
        Swap_A = this;
        SwitchStart = mode == TouchState::Switching;
    }
}

void Item::OnPointerEnter() {
    // SwitchStart is tested first, as Swap_A may be null until a press has armed the slide.
    if (!*SwitchStart || !(*Swap_A)->CheackNeighbor(this)) return;
    Swap_B = this;
    // Disarmed before the swap, so one press gives at most one. SwitchingTouch stays true until
    // the next press and tells the release that this was no tap.
    SwitchStart = false;
    SwitchingTouch = true;
    MatchManager::Instance().Switching(*Swap_A, this);
}

void Item::OnPointerUp() {
    if (MatchManager::Instance().m_TouchState == TouchState::VurevAzuDrop && *SelectedEater != nullptr)
        (*SelectedEater)->VurevAzuDrop(m_Board);
}

}  // namespace snackvolt
