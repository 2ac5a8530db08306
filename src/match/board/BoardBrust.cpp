// Bursts, panel hits, their points, and jam.

#include <algorithm>
#include <ranges>

#include "engine/Time.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

/// How long a burst mystery box stays before its outcome replaces it.
constexpr float kMysteryRevealTime = 0.2f;
/// How long a panel that was hit takes no other hit.
constexpr float kPanelRecoveryTime = 0.15f;

// Co_PointJamPanel starts at kPopScale and kPopLift and eases back to rest over this many seconds.
constexpr float kPopTime = 0.3f;
constexpr float kPopScale = 1.2f;
constexpr float kPopLift = 2;

}  // namespace

// With rangebrust the whole decision waits: the turn is held for the delay, then the call runs
// again with a delay of 0 and looks at the cell as it is by then. Without it the cell is judged
// now. If no piece can burst, the hit goes to the panel.
void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type) {
    if (m_SkipAnim) return;
    if (rangebrust && delay > 0)
        return AfterHoldingTurn(delay, [=, this] { Brust(false, 0, sound, comboscore, type); });
    if (!IsNowItemBrust()) return AfterHoldingTurn(delay, [this] { PanelBrust(nullptr); });

    // The capture runs BeginItemBrust right here, so the cell counts as bursting during the delay
    // too, not just once the piece bursts.
    const auto brustPiece = [this, sound, type, complete = BeginItemBrust(comboscore, /*hitsPanel=*/true)] {
        m_Item->SetBrustSound(sound);
        m_Item->Brust(complete, type);
    };
    if (delay > 0) {
        // Kept in m_BrustRoutine so that EndItemBrust can cancel the wait if the piece leaves
        // first; the lambda reads m_Item when it runs.
        m_BrustRoutine = After(delay, brustPiece);
    } else {
        brustPiece();
    }
}

void Board::CombineBrust(ItemType combinetype) {
    if (m_ItemBrusting || !IsItemExist()) return;
    m_Item->CombineBrust(combinetype, BeginItemBrust(/*comboscore=*/false, /*hitsPanel=*/true));
}

// Each neighbour loses either its piece or a panel hit, not both: hitsPanel is false for the
// piece, and the panel is tried only when the piece can't take the burst.
void Board::AroundBrust() {
    for (const SQR_DIR side : kSides) {
        Board* neighbour = Neighbour(side);
        if (neighbour == nullptr) continue;
        if (neighbour->IsNowItemBrust() && neighbour->IsItemArountBrust()) {
            neighbour->m_Item->Brust(neighbour->BeginItemBrust(/*comboscore=*/false, /*hitsPanel=*/false),
                                     ItemType::None);
        } else if (neighbour->IsPanelArountBrust()) {
            neighbour->PanelBrust(this);
        }
    }
}

// Returns the completion for the piece. It works once, and only while this burst is the cell's present one.
Action Board::BeginItemBrust(bool comboscore, bool hitsPanel) {
    // The score delay has to be set before ShowSore_Init, because Co_ShowScore ends as soon as it
    // finds both delays clear.
    m_ItemBrusting = m_OwnBrust = m_ItemScoreDelay = true;
    m_BrustRoutine.Stop();
    ShowSore_Init(m_Item->m_Color);

    // The new serial disowns completions handed out earlier. Running the completion raises it
    // again, so a second call returns at once.
    return [this, serial = ++m_BrustSerial, comboscore, hitsPanel] {
        if (serial != m_BrustSerial) return;
        ++m_BrustSerial;
        m_BrustScore += m_Item->GetDestoryScore(comboscore);
        m_ItemScoreDelay = false;
        // This comes in the same call that clears m_ItemScoreDelay, so a panel hit can raise its
        // own delay before the bubble looks again, and both scores are summed.
        if (hitsPanel) PanelBrust(nullptr);
        // Checked again because the burst may have been ended by the panel hit just made.
        if (m_OwnBrust) m_BrustRoutine = StartRoutine(Co_ItemComplete());
    };
}

// However the piece leaves the cell, its burst is over.
void Board::EndItemBrust() {
    if (!m_OwnBrust) return;
    m_ItemBrusting = m_OwnBrust = m_ItemScoreDelay = false;
    m_NextItemType = ItemType::None;
    m_BrustRoutine.Stop();
    ++m_BrustSerial;
}

Routine Board::Co_ItemComplete() {
    Item& piece = *m_Item;
    // Copied because the replacement piece needs the color after ItemDestroy.
    const ColorType color = piece.m_Color;
    if (piece.m_BrustArround && !piece.ArountBrust) AroundBrust();

    if (piece.m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None) {
        co_await Seconds{kMysteryRevealTime};
        MysteryChange(color);
    } else {
        piece.SetVisible(false);
        co_await Seconds{piece.ItemDestoryTime};
        piece.MissionApply();

        // Read before the piece goes, since EndItemBrust resets m_NextItemType to None.
        const ItemType next = m_NextItemType;
        ItemDestroy();
        GenItem(next, next == ItemType::Rainbow ? ColorType::None : color, 0, /*falling=*/false,
                /*score=*/true);
    }
    ResumeMatching();
}

// Unlike a burst, this leaves the panel alone, creates no successor and shows its points directly
// instead of through m_BrustScore.
void Board::Take() {
    if (m_ItemBrusting || !IsItemExist()) return;
    m_ItemBrusting = m_OwnBrust = true;
    m_Item->Take([this, serial = ++m_BrustSerial] {
        if (serial == m_BrustSerial) m_BrustRoutine = StartRoutine(Co_TakeComplete());
    });
}

Routine Board::Co_TakeComplete() {
    Item& piece = *m_Item;
    piece.SetVisible(false);
    piece.MissionApply();
    MatchMgr.ScoreTextShow(piece.GetDestoryScore(false), this, piece.m_Color);
    co_await Seconds{piece.ItemDestoryTime};
    ItemDestroy();
}

// A null arroundRoot is a hit on the cell itself; otherwise it is the neighbour whose burst spread
// here, and the panel must have the ArountBrust flag. Only the topmost panel that isn't jam is
// tried, so a panel that refuses the hit also covers those below it.
void Board::PanelBrust(Board* arroundRoot) {
    if (m_SkipAnim || m_PanelBrusting) return;

    auto fromTop = m_ListPanel | std::views::reverse;
    const auto top =
        std::ranges::find_if(fromTop, [](Panel* panel) { return panel->m_PanelType != PanelType::Jam; });
    if (top == fromTop.end()) return;

    Panel& panel = **top;
    if (!panel.Has(PanelFlag::PanelBrust) || panel.Defence <= 0) return;
    if (arroundRoot != nullptr && !panel.Has(PanelFlag::ArountBrust)) return;
    // A donut or a spiral shields the floor under it.
    if (static_cast<int>(panel.m_PanelType) > 0 && IsItemArountBrust()) return;

    m_PanelBrusting = m_PanelScoreDelay = true;
    // A count, not a flag: the next hit may come after kPanelRecoveryTime, while the previous one
    // is still finishing.
    ++m_PanelBrusting_Ctn;
    ShowSore_Init(ColorType::None);
    panel.Brust(arroundRoot, [this](bool counted, Panel* hit) {
        m_PanelScoreDelay = false;
        if (counted) {
            m_BrustScore += hit->Kind.DestoryScore;
            StartRoutine(Co_PanelComplete(hit));
        } else {
            // A hit that didn't count frees the panel at once, with no recovery time.
            m_PanelBrusting = false;
            --m_PanelBrusting_Ctn;
        }
    });
}

Routine Board::Co_PanelComplete(Panel* panel) {
    // Settled before the waits, because another hit may land meanwhile. If one hit leaves Defence
    // at 1 and the next at 0, only the second destroys the panel.
    const bool destroy = panel->Defence == 0;
    if (destroy) panel->SetVisible(false);
    co_await Seconds{kPanelRecoveryTime};
    m_PanelBrusting = false;

    // The recovery time is already spent, so the panel goes PanelDestoryTime after the hit in
    // total.
    co_await Seconds{Panel::PanelDestoryTime - kPanelRecoveryTime};
    panel->MissionApply();
    if (destroy) PanelDestroy(panel);
    --m_PanelBrusting_Ctn;
    ResumeMatching();
}

// This is how boosters and the bursts of bonus time start a turn.
void Board::ResumeMatching() {
    m_MatchingCheck = true;
    if (MatchMgr.m_StepType != StepType::Matching) MatchMgr.SetStep(StepType::Matching);
}

void Board::ShowSore_Init(ColorType color) {
    // While a bubble is pending, later calls add nothing, so it keeps the color of the first one.
    if (!ScoreShowing) StartRoutine(Co_ShowScore(color));
}

// The points of a piece and of the panel under it make one bubble.
Routine Board::Co_ShowScore(ColorType color) {
    ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay)
        co_await NextFrame{};
    ScoreShowing = false;
    if (const int points = std::exchange(m_BrustScore, 0); points > 0)
        MatchMgr.ScoreTextShow(points, this, color);
}

void Board::AfterHoldingTurn(float delay, Action action) {
    if (delay <= 0) return action();
    // The action doesn't use hold; capturing it keeps the hold alive as long as the waiting
    // closure.
    After(delay, [hold = MatchMgr.HoldTurn(), action = std::move(action)] { action(); });
}

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (m_IsJamBoard) return;
    AfterHoldingTurn(delay, [this] {
        // Tested again after the delay, when the cell may have become jam or unsuitable.
        if (!m_IsJamBoard && IsJamPanelPossible()) GenPanel(PanelType::Jam, -1)->Create();
    });
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    const bool possible = IsJamPanelPossible();
    if (possible) JamPanelCreate();
    // A cell that IsPanelNeverMission reports also gives true, though it gets no jam.
    return possible || IsPanelNeverMission();
}

void Board::PointJamPanel(float delay) {
    // A restart drops the running pop, so two never write the same transform.
    PointJamPanelRoutine.Stop();
    PointJamPanelRoutine = StartRoutine(Co_PointJamPanel(delay));
}

Routine Board::Co_PointJamPanel(float delay) {
    if (delay > 0) co_await Seconds{delay};
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // Clamping makes progress exactly 1 at the end, and the pose is written before the exit
        // test, so the cell finishes at scale 1 and z 0. Halfway, at 0.15 seconds, it has scale
        // 1.1 and z -1.
        const float progress = Clamp01(elapsed / kPopTime);
        Object().SetScale(Lerp(kPopScale, 1.0f, progress));
        Object().localPosition.z = Lerp(-kPopLift, 0.0f, progress);
        if (progress == 1) break;
        co_await NextFrame{};
    }
}

}  // namespace snackvolt
