// Rows, columns and diagonals.

#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/effects/LineEffect.h"

namespace snackvolt {
namespace {

/// How much slower than a shot the bonus cross reaches its neighbours.
constexpr float BC_adddelay = 0.03f;
/// Cells in each of its arms, its own included.
constexpr int kBonusCrossReach = 2;

}  // namespace

// Starts one cell away, which is why a line leaves its own cell alone. At the edge the neighbour
// is null and the shot does nothing. Jam is read from the starting cell once, at launch.
void AbilityManager::ShootFrom(const Board& board, SQR_DIR dir, ItemType type) {
    Shot_Dir(board.Neighbour(dir), dir, board.m_IsJamBoard, kUsualPace, type);
}

// The colour only tints the effect. What the shots tell the cells they hit is the item type.
void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    EffectManager::Instance().GetLineEffect().LineXEffect(board->GetBoardPos(), color);
    PlaySound("line");
    ShootFrom(*board, SQR_DIR::LEFT, ItemType::Line_X);
    ShootFrom(*board, SQR_DIR::RIGHT, ItemType::Line_X);
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    EffectManager::Instance().GetLineEffect().LineYEffect(board->GetBoardPos(), color);
    PlaySound("line");
    ShootFrom(*board, SQR_DIR::TOP, ItemType::Line_Y);
    ShootFrom(*board, SQR_DIR::BOTTOM, ItemType::Line_Y);
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    EffectManager::Instance().GetLineEffect().LineCEffect(board->GetBoardPos(), color, /*bonus=*/false);
    PlaySound("line");
    for (const SQR_DIR dir : kDiagonals)
        ShootFrom(*board, dir, ItemType::Line_C);
}

// Needs a piece in `board`, as its colour is read without a check.
void AbilityManager::Ability_BonusCross(Board* board) {
    const ColorType color = board->m_Item->m_Color;
    EffectManager::Instance().GetLineEffect().LineCEffect(board->GetBoardPos(), color, /*bonus=*/true);
    PlaySound("line");
    for (const SQR_DIR dir : kDiagonals) {
        // Reset for each arm, so the four arms advance together.
        float delay = 0;
        for (Board* cell : board->GetBoardDir(dir, kBonusCrossReach)) {
            // No routine is started here: the bursts are all requested at once, and the growing
            // delay spaces them out.
            cell->Brust(/*rangebrust=*/true, delay, /*sound=*/true, /*comboscore=*/false,
                        ItemType::BonusCross);
            // Each further cell waits 0.08 + 0.03 = 0.11 seconds more, so an arm's first cell goes
            // at 0 and its second at 0.11.
            delay += SerialBrustDelay + BC_adddelay;
        }
    }
}

}  // namespace snackvolt
