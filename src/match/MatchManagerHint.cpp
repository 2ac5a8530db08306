// What the board points out while it waits: a hint, the stage's focus pieces, and its gravity.

#include <ranges>

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/GravityDisplayer.h"

namespace snackvolt {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.7f;

/// The ways in which a hint tries to move a piece.
constexpr SQR_DIR kHintSides[] = {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};

void StartPulse(const Board& cell, std::vector<Item*>& pieces, std::vector<Tween>& pulses) {
    if (!cell.IsItemExist()) return;
    pieces.push_back(cell.m_Item);
    pulses.push_back(
        ScaleTo(cell.m_Item->Object(), kPulseScale, kPulseTime).SetLoops(kLoopForever, LoopType::Yoyo));
}

// Only the pulses are killed: a piece that the move has set off may have tweens of its own by now.
void StopPulses(std::vector<Item*>& pieces, std::vector<Tween>& pulses) {
    for (const Tween& pulse : pulses)
        pulse.Kill();
    for (Item* piece : pieces)
        piece->Object().SetScale(1);
    pulses.clear();
    pieces.clear();
}

}  // namespace

BoardList MatchManager::GetHintBoard() const {
    for (Board* cell : m_ListBoard | std::views::reverse) {
        if (!cell->IsNowItemSwitch() || !cell->IsNowItemMatch()) continue;
        for (const SQR_DIR side : kHintSides) {
            BoardList line = GetPossibleMatch(cell->Neighbour(side), cell->m_Item->m_Color, Opposite(side));
            if (line.empty()) continue;
            line.push_back(cell);
            return line;
        }
    }
    for (Board* cell : m_ListBoard | std::views::reverse) {
        for (const SQR_DIR side : kSides) {
            if (IsPossibleCombin(cell, cell->Neighbour(side))) return {cell, cell->Neighbour(side)};
        }
    }
    return {};
}

void MatchManager::HintOffer() {
    if (m_HintOffer) return;
    for (const Board* cell : GetHintBoard())
        StartPulse(*cell, List_HintItem, m_HintPulses);
    m_HintOffer = !List_HintItem.empty();
    if (m_HintOffer) StartRoutine(Co_StopHint());
}

Routine MatchManager::Co_StopHint() {
    while (m_StepType == StepType::Wait)
        co_await NextFrame{};
    HintInit();
}

void MatchManager::HintInit() {
    StopPulses(List_HintItem, m_HintPulses);
    m_HintOffer = false;
}

void MatchManager::FocusShow() {
    for (const int index : m_CSD.focus)
        StartPulse(*m_ListBoard.at(index), List_FocusItem, m_FocusPulses);
    m_IsFocus = !List_FocusItem.empty();
    if (m_IsFocus) StartRoutine(Co_StopFocus());
}

Routine MatchManager::Co_StopFocus() {
    while (m_StepType == StepType::Wait)
        co_await NextFrame{};
    FocusInit();
}

void MatchManager::FocusInit() {
    StopPulses(List_FocusItem, m_FocusPulses);
    m_IsFocus = false;
}

void MatchManager::ShowGravity() {
    for (const Board* head : m_ListDropHead)
        head->m_GravityDisplayer->Play();
}

}  // namespace snackvolt
