// Bonus time: the moves that are left become bonus pieces, and every special piece bursts.

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/goals/MissionManager.h"
#include "match/ports/StageHud.h"

namespace snackvolt {
namespace {

// Turns the moves left at the end of a won stage into bonus pieces and points, then sets the match
// state to GameClear. Co_BonusTime runs the phase: it starts one CreateBonusItem per move on a
// random plain piece, then lets Co_AllBrustSpecialPiece burst the special pieces until the board
// rests without any. The creations overlap, so CreateCnt tells the burst phase how many are still
// under way. m_SkipAnim ends both loops early, and moves not yet spent are paid as score instead.
constexpr float kComboBannerTime = 0.5f;
constexpr float kOpeningPause = 0.5f;
constexpr float kPauseWithoutMoves = 1;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.1f;
constexpr float kPulseRowInterval = 0.05f;
constexpr float kPauseAfterPulse = 0.6f;

/// Between one bonus piece and the next, as they appear and as they burst.
constexpr float kPieceInterval = 0.15f;
constexpr float kAppearTime = 0.1f;
constexpr int kBombsInTen = 3;
/// What a move is worth when it doesn't become a piece.
constexpr int kPointsPerMove = 300;

/// The owl is not among them.
constexpr ItemType kBurstInBonusTime[] = {ItemType::Line_X,     ItemType::Line_Y,   ItemType::Line_C,
                                          ItemType::Bomb,       ItemType::Rainbow,  ItemType::Butterfly,
                                          ItemType::BonusCross, ItemType::BonusBomb};

// The piece is tested first, so callers may read m_Item once this holds.
bool IsUncaged(const Board& cell) {
    return cell.IsItemExist() && cell.IsPanelItemExist() && cell.IsPanelItemBrust();
}

BoardList PlainPieceCells(const BoardList& cells) {
    BoardList plain;
    for (Board* cell : cells) {
        if (IsUncaged(*cell) && cell->Holds(ItemType::Normal)) plain.push_back(cell);
    }
    return plain;
}

}  // namespace

// Takes the first match in board order. Pieces already bursting are passed over, so none is set
// off twice; null means nothing is left to burst.
Board* MatchManager::GetSpecialItem() const {
    const auto found = std::ranges::find_if(m_ListBoard, [](const Board* cell) {
        return IsUncaged(*cell) && !cell->m_ItemBrusting &&
               std::ranges::count(kBurstInBonusTime, cell->m_Item->m_ItemType) > 0;
    });
    return found != m_ListBoard.end() ? *found : nullptr;
}

Board* MatchManager::GetNormalItemBoard() const {
    BoardList plain = PlainPieceCells(m_ListBoard);
    return plain.empty() ? nullptr : Random::Rules().Pick(plain);
}

// Shuffling before the cut makes the result a random choice of different cells. With five
// candidates and a cnt of 3 it returns three; with two it returns both.
BoardList MatchManager::GetNormalItemBoards(int cnt) const {
    BoardList plain = PlainPieceCells(m_ListBoard);
    std::erase_if(plain, [](const Board* cell) { return cell->m_ItemBrusting || cell->m_DropAnim; });
    Random::Rules().Shuffle(plain);
    if (std::ssize(plain) > cnt) plain.resize(cnt);
    return plain;
}

// Each cell keeps its own copy of the flag, so both must change together. ClearStage sets them
// back to false.
void MatchManager::SetSkipAnim(bool skip) {
    m_SkipAnim = skip;
    for (Board* cell : m_ListBoard)
        cell->m_SkipAnim = skip;
}

void MatchManager::SkipAnim() {
    SetSkipAnim(true);
    TapPanel->SetActive(false);
}

void MatchManager::BonusTime() {
    TapPanel->SetActive(true);
    TapAnimator->SetTrigger("Show");
    StartRoutine(Co_BonusTime());
}

Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds{kComboBannerTime};

    // A negative limit counts as no moves, so it can't take points away below.
    int remain_MoveCnt = std::max(m_CSD.limit_Move, 0);
    if (remain_MoveCnt > 0) {
        co_await Co_OpenBonusTime();
    } else {
        co_await Seconds{kPauseWithoutMoves};
    }

    while (remain_MoveCnt > 0 && !m_SkipAnim) {
        if (Board* cell = GetNormalItemBoard()) {
            // The mission gets the count after this move: with 5 left it is told 4.
            MissionManager::Instance().ApplyOfBonusTime(--remain_MoveCnt);
            // Not awaited, so the next piece can start while this one is still appearing.
            StartRoutine(CreateBonusItem(cell, /*truckbonus=*/false));
            co_await Seconds{kPieceInterval};
        } else {
            // The bursts bring new plain pieces, unless nothing spawns.
            co_await Co_AllBrustSpecialPiece();
            // Without this exit the loop would go on for ever, as no move could be spent.
            if (PlainPieceCells(m_ListBoard).empty()) break;
        }
    }

    if (!m_SkipAnim) co_await Co_AllBrustSpecialPiece();
    // Reached with moves left after a skip or when plain pieces ran out. Four moves give 4 * 300 =
    // 1200 points; the null board means no score text over a cell.
    if (remain_MoveCnt > 0) {
        MissionManager::Instance().ApplyOfBonusTime(0);
        ScoreTextShow(kPointsPerMove * remain_MoveCnt, nullptr, ColorType::None);
    }
    SetMatchState(MatchState::GameClear);
}

Routine MatchManager::Co_OpenBonusTime() {
    co_await Seconds{kOpeningPause};
    if (StageHud* hud = Port<StageHud>::Find()) hud->BonusTime();
    SoundManager::Instance().PlayEffect("bonus_time");
    SoundManager::Instance().StopBGM();

    for (const Board* cell : m_ListBoard) {
        if (!cell->IsItemExist()) continue;
        GameObject& piece = cell->m_Item->Object();
        Sequence{piece}.Append(ScaleTo(piece, kPulseScale, kPulseTime)).Append(ScaleTo(piece, 1, kPulseTime));
        // Cells are listed row by row, so this waits once per row and the pulse runs down the
        // board as a wave. A row with no piece in its first column adds no wait.
        if (cell->X == 0) co_await Seconds{kPulseRowInterval};
    }
    co_await Seconds{kPauseAfterPulse};
    SoundManager::Instance().PlayBGM("clear_bgm");
}

Routine MatchManager::CreateBonusItem(Board* board, bool truckbonus) {
    // Must be matched by the decrement at the end on every path, or Co_AllBrustSpecialPiece would
    // wait for ever.
    ++CreateCnt;
    SoundManager::Instance().PlayEffect("move_make");
    if (StageHud* hud = Port<StageHud>::Find()) co_await hud->Co_BonusTimeEffect(board, truckbonus);

    EffectManager::Instance().ItemChangeEffect(board->GetBoardPos());
    EffectManager::Instance().PounderEffect(board->GetBoardPos(), ColorType::None);
    co_await Seconds{kAppearTime};

    // A draw of 0, 1 or 2 makes a bomb, anything higher a cross.
    const ItemType type =
        Random::Rules().Range(0, 10) < kBombsInTen ? ItemType::BonusBomb : ItemType::BonusCross;
    board->GenItem(type, ColorType::None, 0, /*falling=*/false, /*score=*/true);
    --CreateCnt;
}

// Waits for pending creations first, so that their pieces burst too.
Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0)
        co_await NextFrame{};

    while (true) {
        // After a skip no new burst starts, but the cascade already running is still waited for.
        if (Board* cell = m_SkipAnim ? nullptr : GetSpecialItem()) {
            cell->Brust(/*rangebrust=*/false, 0, /*sound=*/true, /*comboscore=*/true);
            SetStep(StepType::Matching);
            co_await Seconds{kPieceInterval};
            continue;
        }
        // The cascade may leave new special pieces.
        while (m_StepType != StepType::Clear)
            co_await NextFrame{};
        if (m_SkipAnim || GetSpecialItem() == nullptr) break;
    }
}

}  // namespace snackvolt
