/*
 * Moves the pieces on all belts that aren't blocked, and hands over at once if there are none.
 */
#include "match/steps/obstacles/ConveyerBeltStep.h"

#include "match/board/Board.h"
#include "match/panels/fixtures/ConveyerBeltPanel.h"

namespace snackvolt {

void ConveyerBeltStep::Step_Play() {
    std::vector<ConveyerBeltPanel*> running;
    for (Panel* panel : *Board::m_ListConveyerBeltPanel) {
        auto* belt = static_cast<ConveyerBeltPanel*>(panel);
        if (!belt->IsBlocked()) running.push_back(belt);
    }
    if (running.empty()) return HandOver();

    // Every belt is set up before the first one moves, so no setup meets a board that is already
    // moving.
    for (ConveyerBeltPanel* belt : running)
        belt->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* belt : running)
        belt->ConveyerBeltMove();
}

// Runs after a move and also when nothing ran, so blocked belts are reset as well.
void ConveyerBeltStep::HandOver() {
    for (Panel* belt : *Board::m_ListConveyerBeltPanel) {
        static_cast<ConveyerBeltPanel*>(belt)->SetArrow(false);
        belt->m_Board->CoveyerItem = nullptr;
    }
    ObstacleStep::HandOver();
}

}  // namespace snackvolt
