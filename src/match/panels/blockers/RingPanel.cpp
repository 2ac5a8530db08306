/*
 * Pulls the piece from the source cell into the ring and turns it into a line piece of the ring's
 * colour. Brust reports success without waiting for the routine to finish.
 */
#include "match/panels/blockers/RingPanel.h"

#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {

void RingPanel::Brust(Board* source, PanelHitAction Complete) {
    StartRoutine(Co_Combine(source));
    Complete(true, this);
}

Routine RingPanel::Co_Combine(Board* source) {
    Board& cell = *m_Board;
    // Stays set until the new piece is in place, to keep the cell busy throughout.
    cell.m_ItemBrusting = true;
    cell.ItemDrop(source, /*side=*/false);
    while (cell.m_DropAnim)
        co_await NextFrame{};

    EffectManager::Instance().ItemChangeEffect(cell.GetBoardPos());
    SoundManager::Instance().PlayEffect("tm");
    cell.GenItem(Random::Rules().CoinFlip() ? ItemType::Line_X : ItemType::Line_Y, m_Color);
    MatchManager::Instance().ScoreTextShow(Kind.DestoryScore, &cell, m_Color);
    cell.m_MatchingCheck = true;
    cell.m_ItemBrusting = false;
    cell.PanelDestroy(this);
}

}  // namespace snackvolt
