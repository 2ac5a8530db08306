// The player's move.

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/goals/MissionManager.h"
#include "match/pieces/ItemManager.h"
#include "match/steps/BaseStep.h"

namespace snackvolt {
namespace {

/// A slide starts at this many cells a second, and every frame gains its `gain` times the time so far.
constexpr float kStartSpeed = 7;
constexpr float kCombineGain = 1;
constexpr float kSwapGain = 2;
constexpr float kReturnGain = 10;

/// The dragged piece passes over the other, and both over the rest.
constexpr Vec3 kDraggedLift{0, 0, -0.3f};
constexpr Vec3 kOtherLift{0, 0, -0.2f};
constexpr float kDraggedScale = 1.5f;
/// Of a pair, the piece that leads lies on top.
constexpr float kPairDepth = 0.1f;

/// A line piece in a match waits for the plain ones to go first.
constexpr float kLineBrustDelay = 0.1f;

struct Slide {
    Item* dragged;
    Item* other;  ///< Goes the opposite way. Null when it stays where it is.
    Vec3 from;
    Vec3 to;
    float gain;
    bool shrinks;  ///< The dragged piece starts out larger.
};

Routine Co_Slide(Slide slide) {
    const double startTime = Time::Now();
    float speed = kStartSpeed;
    for (float covered = 0; covered < 1;) {
        const auto elapsed = static_cast<float>(Time::Now() - startTime);
        speed += slide.gain * elapsed;
        covered = Clamp01(elapsed * speed);

        slide.dragged->Object().localPosition = Lerp(slide.from + kDraggedLift, slide.to, covered);
        if (slide.shrinks) slide.dragged->Object().SetScale(Lerp(kDraggedScale, 1.0f, covered));
        if (slide.other != nullptr)
            slide.other->Object().localPosition = Lerp(slide.to + kOtherLift, slide.from, covered);
        co_await EndOfFrame{};
    }
}

bool WouldMatch(Board& a, Board& b) {
    a.ExchangeItem(b);
    const bool matches = a.FormsMatch() || b.FormsMatch();
    a.ExchangeItem(b);
    return matches;
}

}  // namespace

void MatchManager::Switching(Item* A, Item* B) {
    if (!A->m_Board->IsNowItemSwitch() || !B->m_Board->IsNowItemSwitch()) return;

    SoundManager::Instance().PlayEffect("blockchange");
    EffectManager::Instance().SwitchEffect(A->Object().Position());
    EffectManager::Instance().SwitchEffect(B->Object().Position());
    StartRoutine(IsPossibleCombin(A->m_Board, B->m_Board) ? Co_Combine(A, B) : Co_Switching(A, B));
}

Routine MatchManager::Co_Switching(Item* A, Item* B) {
    const TurnHold hold = HoldTurn();
    Board& from = *A->m_Board;
    Board& to = *B->m_Board;

    const Slide there{A, B, from.GetLocalPos(), to.GetLocalPos(), kSwapGain, /*shrinks=*/true};
    co_await Co_Slide(there);

    if (WouldMatch(from, to)) {
        from.ExchangeItem(to);
        from.m_MatchingCheck = to.m_MatchingCheck = true;
        ConsumeMove();
        SetStep(StepType::Matching);
    } else {
        SoundManager::Instance().PlayEffect("popup");
        const Slide back{A, B, there.to, there.from, kReturnGain, /*shrinks=*/false};
        co_await Co_Slide(back);
    }
}

// Both pieces stay in their own cells; the dragged one is only drawn over the other.
Routine MatchManager::Co_Combine(Item* A, Item* B) {
    const TurnHold hold = HoldTurn();
    const bool draggedLeads = A->CheckCombine(B->m_ItemType);
    const Slide onto{
        A, nullptr, A->m_Board->GetLocalPos(), B->m_Board->GetLocalPos(), kCombineGain, /*shrinks=*/true};
    B->Object().localPosition = onto.to + Vec3{0, 0, draggedLeads ? kPairDepth : -kPairDepth};
    co_await Co_Slide(onto);

    // A piece that can't burst outlives the pair, so it has to be in its place.
    if (!A->m_Brust) A->Object().localPosition = onto.from;
    if (draggedLeads) {
        A->m_Board->CombineBrust(B->m_ItemType);
    } else {
        B->m_Board->CombineBrust(A->m_ItemType);
    }
    A->m_BrustEffect = A->m_BrustArround = false;

    ConsumeMove();
    ComboPlus(/*sound=*/false);
    SetStep(StepType::Matching);
}

void MatchManager::ConsumeMove() {
    MissionManager::Instance().MoveLimitApply();
    MissionManager::Instance().MissionInterval();
    ItemManager::Instance().IntervalApply();
    SwitchingApply.Raise();
    BaseStep::isItemStep = true;
}

void MatchManager::MatchBrust(const BoardList& boards) {
    for (Board* cell : boards) {
        if (!std::exchange(cell->m_isMatchBrust, false)) continue;
        const bool line =
            cell->Holds(ItemType::Line_X) || cell->Holds(ItemType::Line_Y) || cell->Holds(ItemType::Line_C);
        cell->Brust(/*rangebrust=*/false, line ? kLineBrustDelay : 0, /*sound=*/false, /*comboscore=*/true);
    }
}

}  // namespace snackvolt
