// Whether there is a move, and the shuffle when there is none.

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/ports/StageHud.h"

namespace snackvolt {
namespace {

constexpr int kMaxShufflePasses = 999;
/// Every colour may form a run in a hemmed-in cell, so a piece only gets this many to try.
constexpr int kMaxRecolorTries = 12;
constexpr float kShuffleScaleTime = 0.5f;

/// With the piece that moves in, this many make a line.
constexpr int kFewestInLine = 2;
/// The two sides that make a row, and the two that make a column.
constexpr SQR_DIR kLines[][2] = {{SQR_DIR::LEFT, SQR_DIR::RIGHT}, {SQR_DIR::TOP, SQR_DIR::BOTTOM}};

bool CanSwitch(const Board* cell) {
    return cell != nullptr && cell->IsNowItemSwitch();
}

bool LinesUp(const Board& cell, ColorType color, std::span<const SQR_DIR, 2> line, SQR_DIR exception) {
    int length = 0;
    for (const SQR_DIR dir : line) {
        if (dir != exception) length += cell.RunLength(color, dir);
    }
    return length >= kFewestInLine;
}

void ScalePlainPieces(const BoardList& cells, float scale) {
    for (const Board* cell : cells) {
        if (cell->Holds(ItemType::Normal)) ScaleTo(cell->m_Item->Object(), scale, kShuffleScaleTime);
    }
}

}  // namespace

bool MatchManager::IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const {
    return CanSwitch(bd) && std::ranges::any_of(kLines, [&](const auto& line) {
               return LinesUp(*bd, color, line, exception);
           });
}

BoardList MatchManager::GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const {
    BoardList pieces;
    for (const auto& line : kLines) {
        if (!CanSwitch(bd) || !LinesUp(*bd, color, line, exception)) continue;
        for (const SQR_DIR dir : line) {
            if (dir != exception) bd->FindMatches_Dir_Recursive(color, pieces, dir);
        }
    }
    return pieces;
}

bool MatchManager::IsPossibleCombin(const Board* a, const Board* b) const {
    return CanSwitch(a) && CanSwitch(b) &&
           (a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType));
}

BoardList MatchManager::GetCanSwitching(const Board* bd) const {
    BoardList partners;
    if (!CanSwitch(bd)) return partners;

    for (const SQR_DIR side : kSides) {
        if (bd->IsNowItemMatch() && IsPossibleMatch(bd->Neighbour(side), bd->m_Item->m_Color, Opposite(side)))
            partners.push_back(bd->Neighbour(side));
    }
    if (!partners.empty()) return partners;

    for (const SQR_DIR side : kSides) {
        if (IsPossibleCombin(bd, bd->Neighbour(side))) partners.push_back(bd->Neighbour(side));
    }
    return partners;
}

bool MatchManager::ShufflingCheck() const {
    return std::ranges::all_of(m_ListBoard,
                               [this](const Board* cell) { return GetCanSwitching(cell).empty(); });
}

void MatchManager::RecolorPlainPieces() {
    for (const Board* cell : m_ListBoard) {
        if (!cell->Holds(ItemType::Normal)) continue;
        for (int tries = 0; tries < kMaxRecolorTries; ++tries) {
            cell->m_Item->SetColorRandomOther();
            if (!cell->FormsMatch()) break;
        }
    }
}

bool MatchManager::ShuffleUntilMove() {
    for (int pass = 0; pass < kMaxShufflePasses; ++pass) {
        RecolorPlainPieces();
        if (ShufflingCheck()) continue;

        // A run that couldn't be helped bursts when play goes on.
        for (Board* cell : m_ListBoard)
            cell->m_MatchingCheck = cell->Holds(ItemType::Normal) && cell->FormsMatch();
        return true;
    }
    return false;
}

// A board that has yet to fill may get its move from the pieces that fall in.
bool MatchManager::start_Shuffling() {
    return !ShufflingCheck() || ShuffleUntilMove() ||
           std::ranges::any_of(m_ListBoard, &Board::IsNowItemEmpty);
}

void MatchManager::Shuffling() {
    StartRoutine(Co_Shuffling());
}

Routine MatchManager::Co_Shuffling() {
    if (StageHud* hud = Port<StageHud>::Find()) hud->ShufflingText();
    ScalePlainPieces(m_ListBoard, 0);
    SoundManager::Instance().PlayEffect("shuffle");
    co_await Seconds{kShuffleScaleTime};

    const bool playable = ShuffleUntilMove();
    ScalePlainPieces(m_ListBoard, 1);
    co_await Seconds{kShuffleScaleTime};

    if (playable) {
        SetMatchState(MatchState::Playing);
    } else {
        MissionManager::Instance().m_FailType = FailType::ShufflingOver;
        SetStep(StepType::Fail);
    }
}

}  // namespace snackvolt
