/*
 * Routes pointer events from a cell's area to the piece that is in the cell at that moment. A
 * press goes through Press, which can also spend a booster on a cell without a piece, while enter
 * and up reach nothing but a piece. All three are dropped unless the match is waiting for a move.
 */
#include "match/board/BoardPointer.h"

#include "engine/Port.h"
#include "engine/input/PointerArea.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/ports/StageHud.h"

namespace snackvolt {
namespace {

/// Nothing of the board shows here, so a booster would be wasted on it.
bool IsOffBoard(const Board& cell) {
    return cell.IsHole() || cell.m_IsCreatorEmpty ||
           (cell.m_DefaultPanel == nullptr && cell.Panels().empty());
}

Item* ListeningPiece(const Board& cell) {
    return MatchManager::Instance().IsWaitingForMove() ? cell.m_Item : nullptr;
}

void Press(Board& cell) {
    const MatchManager& match = MatchManager::Instance();
    if (!match.IsWaitingForMove()) return;

    // The piece comes first even in CashItemUse, so the HUD hears from here only about cells
    // without one.
    if (cell.IsItemExist()) {
        cell.m_Item->OnPointerDown();
    } else if (match.m_TouchState == TouchState::CashItemUse && !IsOffBoard(cell)) {
        if (StageHud* hud = Port<StageHud>::Find()) hud->CashItemUse(&cell);
    }
}

}  // namespace

void AddPointerArea(Board& cell) {
    auto& area = cell.Object().Add<PointerArea>(Vec2{MatchDefine::kCellSize});
    area.onDown.Subscribe(cell, [&cell](const Pointer&) { Press(cell); });
    area.onEnter.Subscribe(cell, [&cell](const Pointer&) {
        if (Item* piece = ListeningPiece(cell)) piece->OnPointerEnter();
    });
    area.onUp.Subscribe(cell, [&cell](const Pointer&) {
        if (Item* piece = ListeningPiece(cell)) piece->OnPointerUp();
    });
}

}  // namespace snackvolt
