// The move limit, and what a continue grants.

#include <algorithm>

#include "engine/Port.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/ports/StageHud.h"

namespace snackvolt {
namespace {

constexpr int kWarningMoves = 5;
/// What a continue adds to the moves and to the time bombs, or tops them up to.
constexpr int kContinueMoves = 5;

std::vector<Item*> TimeBombs() {
    std::vector<Item*> bombs;
    for (const Board* cell : MatchManager::Instance().m_ListBoard) {
        if (cell->Holds(ItemType::TimeBomb)) bombs.push_back(cell->m_Item);
    }
    return bombs;
}

void ResumePlay() {
    MatchManager::Instance().SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionManager::MoveLimitInit() {
    ApplyOfBonusTime(CSD->limit_Move);
}

// Passes the number on to the HUD and stores nothing.
void MissionManager::ApplyOfBonusTime(int remainmove) {
    if (StageHud* hud = Port<StageHud>::Find()) hud->MoveLimitSetting(remainmove);
}

void MissionManager::MoveLimitApply() {
    // Without this the count would go below 0.
    if (CSD->limit_Move <= 0) return;
    --CSD->limit_Move;
    MoveLimitInit();
    StageHud* hud = Port<StageHud>::Find();
    // Fires on the step from 6 to 5 alone, so spending further moves does not repeat it.
    if (hud != nullptr && CSD->limit_Move == kWarningMoves) hud->MoveWarning();
}

void MissionManager::MoveAddCnt([[maybe_unused]] MoveAddType type, int add) {
    CSD->limit_Move += add;
    MoveLimitInit();
}

void MissionManager::ContinueBonus(int continueType) {
    switch (continueType) {
        case ContinueType::kMoves:
        case ContinueType::kMovesAndBomb:
        case ContinueType::kMovesBombAndRainbow:
            MoveAddCnt(MoveAddType::Continue, kContinueMoves);
            // ResumePlay is handed over as a callback, not called here, so Continue_BonusItem
            // decides when play goes on.
            MatchManager::Instance().Continue_BonusItem(continueType, ResumePlay);
            for (Item* bomb : TimeBombs()) {
                // Tops up: a bomb at 2 goes to 5, one at 7 keeps its 7.
                if (bomb->m_Value < kContinueMoves) bomb->SetValue(kContinueMoves);
            }
            break;
        case ContinueType::kTimeBomb:
            // Fills the moves up to 5. With 3 left it adds 2, with 8 left it adds 0.
            MoveAddCnt(MoveAddType::Continue, std::max(kContinueMoves - CSD->limit_Move, 0));
            ResumeAfterTimeBomb();
            break;
        case ContinueType::kMovesAndTimeBomb:
            MoveAddCnt(MoveAddType::Continue, kContinueMoves);
            ResumeAfterTimeBomb();
            break;
        // An unknown number grants nothing and leaves the match state alone.
        default: break;
    }
}

void MissionManager::ResumeAfterTimeBomb() {
    // While this flag is set, CheckMissionFail reports a loss whatever moves are left, so it is
    // cleared before play resumes.
    IsTimeBombOver = false;
    // Every bomb on the board gains 5 on top of its value, not just the one that ran out: 0
    // becomes 5 and 3 becomes 8.
    for (Item* bomb : TimeBombs())
        bomb->SetValue(bomb->m_Value + kContinueMoves);
    ResumePlay();
}

}  // namespace snackvolt
