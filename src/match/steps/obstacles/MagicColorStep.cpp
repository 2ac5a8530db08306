/*
 * Recolours the pieces on magic colour cells, each in a routine of its own. Co_Change shrinks the
 * piece with Co_Spin, changes its colour and spins it back to full size. The routines hold the
 * turn, and the inherited Step_Process goes on when the board is at rest.
 */
#include "match/steps/obstacles/MagicColorStep.h"

#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/panels/fixtures/MagicColorPanel.h"

namespace snackvolt {
namespace {

constexpr float kSpinTime = 0.3f;
constexpr float kFullTurn = 360;

Routine Co_Spin(GameObject* piece, float scale, float degrees) {
    ScaleTo(*piece, scale, kSpinTime).SetEase(Ease::Linear);
    const Tween turn = RotateTo(*piece, degrees, kSpinTime).SetEase(Ease::Linear);
    while (turn.IsActive())
        co_await NextFrame{};
}

Routine Co_Change(Board* cell) {
    const TurnHold hold = MatchManager::Instance().HoldTurn();
    Item& piece = *cell->m_Item;
    MagicColorPanel& panel = *cell->GetPanel<MagicColorPanel>();
    panel.SetIsRotate(true);
    EffectManager::Instance().MagicColorEffect(cell->GetBoardPos());

    co_await Co_Spin(&piece.Object(), 0, -kFullTurn);
    SoundManager::Instance().PlayEffect("mcolor");
    // The piece has a scale of 0 at this moment, so the switch of colour isn't seen.
    piece.SetColorRandomOther();
    co_await Co_Spin(&piece.Object(), 1, kFullTurn);

    panel.SetIsRotate(false);
    // Clears the angle that the full turns have left, so the next spin starts from 0.
    piece.Object().localRotation = 0;
    cell->m_MatchingCheck = true;
}

}  // namespace

void MagicColorStep::Step_Play() {
    if (Board::m_ListMagicColorBoard->empty()) return HandOver();
    for (Board* cell : *Board::m_ListMagicColorBoard) {
        // Empty cells and pieces without a colour are passed over. If that leaves none, no hold is
        // taken and Step_Process hands over.
        if (cell->IsItemExist() && cell->m_Item->m_Color != ColorType::None)
            cell->m_Item->StartRoutine(Co_Change(cell));
    }
}

}  // namespace snackvolt
