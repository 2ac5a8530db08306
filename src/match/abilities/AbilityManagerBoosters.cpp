// What the three boosters do to the board.

#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/special/RainbowItem.h"

namespace snackvolt {
namespace {

constexpr float kHammerShake = 0.02f;
constexpr float kCrossBombShake = 0.05f;

}  // namespace

// The burst is asked for before the first wait, so the single frame here only lets the routine
// end.
Routine AbilityManager::Hammer(Board* board, [[maybe_unused]] Action complete) {
    PlaySound("bomb");
    StartRoutine(Co_Shake(kHammerShake));
    board->Brust();
    co_await NextFrame{};
}

Routine AbilityManager::CrossBomb(Board* board, [[maybe_unused]] Action complete) {
    PlaySound("bomb2");
    StartRoutine(Co_Shake(kCrossBombShake));
    // The lines start at the neighbours, so the cell itself needs its own burst. Both lines hold
    // the turn themselves and go on after this routine has ended.
    board->Brust();
    Ability_LineX(board, ColorType::None);
    Ability_LineY(board, ColorType::None);
    co_await NextFrame{};
}

Routine AbilityManager::ColorThunder(Board* board, Action complete) {
    // With no piece there is no colour to clear, but the caller still gets its `complete`.
    if (!board->IsItemExist()) co_return complete();
    EffectManager::Instance().CashItemEffect(board->GetBoardPos());

    auto* rainbow = static_cast<RainbowItem*>(board->CreateItem(ItemType::Rainbow, ColorType::None));
    const ColorBrust brust{board, rainbow, board->m_Item->m_Color, /*sparesBursting=*/false};
    // The burst outlives this routine, so the callback keeps its own copies of the pointer and of
    // `complete`.
    Run(Co_Ability_RainBowColorBrust(brust, [rainbow, complete] {
        complete();
        rainbow->Destroy();
    }));
}

}  // namespace snackvolt
