/*
 * Adds to Player what is done inside a stage: opening one, touching it by cell, and running frames
 * until a turn ends. Both forms of OpenStage go through Open, which clears the screen, tells the
 * route and starts the match. Touches go from a cell through CellAt, which refuses one that
 * doesn't exist, and PointOf to a point for the general tap and drag. PlayOut relies on
 * RunTurnUntil, which throws when a turn takes too long.
 */
#include "harness/StagePlayer.h"

#include <fmt/core.h>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/stage/StageValidation.h"
#include "engine/graphics/Camera.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "rewards/UIManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/mission/MissionPop.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {

const BoardList& AllCells() {
    return MatchManager::Instance().m_ListBoard;
}

std::vector<const Panel*> MarkersOnBoard() {
    std::vector<const Panel*> markers;
    // Each &* turns a list's holder into a plain pointer, so that one loop can walk all four.
    // Their order here is the order of the result.
    for (const PanelList* list : {&*Board::m_ListConveyerBeltPanel, &*Board::m_ListWarpPanel,
                                  &*Board::m_ListFoodArvPanel, &*Board::m_ListBearStartPanel})
        markers.insert(markers.end(), list->begin(), list->end());
    return markers;
}

namespace Player {
namespace {

/// Tells the route what is being played, as its buttons would, so that the result is booked to that stage.
void ChooseOnRoute(int number) {
    StageItemManager& route = StageItemManager::Instance();
    // Stage numbers start at 1 and route indices at 0, so number 12 chooses index 11. A number off
    // the route falls back to totalNowStage.
    const bool onRoute = number >= 1 && number <= route.MaxStage;
    route.ChooseStage(onRoute ? number - 1 : route.totalNowStage);
    // Set on each opening, so an ordinary stage also clears the flag that a mission stage left.
    GameManager::Instance().m_specialmissionchk = number > GameData::kMissionStageBase;
}

void Open(const Stage& stage, int number) {
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Init();
    PutAwayRewardScreens();
    ChooseOnRoute(number);
    GameManager::Instance().SetGameState(GAMESTATE::ThreeMatch);

    MatchManager& match = MatchManager::Instance();
    // Set before StartGame, so the match starts with the new number already in place.
    match.m_StageIndex = number;
    match.StartGame(stage);
    popups.Get<MissionPop>(PopupType::Mission).Mission_Pop();
    SkipTutorial();
}

}  // namespace

void OpenStage(int number) {
    Open(DataManager::LoadStage(number), number);
}

void OpenStage(const Stage& stage) {
    // Checked before Open closes or changes anything, so a record that makes this throw leaves the
    // running game as it was.
    ValidateStage(stage);
    Open(stage, kLooseStage);
}

void PutAwayRewardScreens() {
    // A game without the reward layer has no UIManager, and then there is nothing to close.
    if (UIManager* rewards = UIManager::FindInstance()) rewards->CloseAll();
}

void SkipTutorial() {
    TutorialManager* tutorial = TutorialManager::FindInstance();
    if (tutorial != nullptr && tutorial->IsTutorial()) tutorial->OnClick_Skip();
}

Board& CellAt(Point cell) {
    Board* board = MatchManager::Instance().GetBoard(cell.x, cell.y);
    if (board == nullptr) throw PlayError(fmt::format("There is no cell ({}, {})", cell.x, cell.y));
    return *board;
}

Vec2 PointOf(Point cell) {
    return GameManager::Instance().MatchCamera->ToScreen(CellAt(cell).GetBoardPos());
}

void DragPiece(Swap swap) {
    // With the default of one sliding frame, this takes three frames: press, move and release.
    Drag(PointOf(swap.from), PointOf(swap.to));
}

void TapCell(Point cell) {
    TapAt(PointOf(cell));
}

bool IsStageOver() {
    const MatchState state = MatchManager::Instance().m_MatchState;
    return state == MatchState::GameClear || state == MatchState::GameFail;
}

void RunTurnUntil(const std::function<bool()>& done) {
    if (WaitUntil(done, kLongestTurn)) return;
    const MatchManager& match = MatchManager::Instance();
    throw PlayError(fmt::format("The turn never settles: its state is {} and its step {}",
                                EnumUtil::NameOf(match.m_MatchState), EnumUtil::NameOf(match.m_StepType)));
}

void PlayOut() {
    const MatchManager& match = MatchManager::Instance();
    // The end of the stage has to count as well, since a finished match need not wait for another
    // move.
    RunTurnUntil([&match] { return match.IsWaitingForMove() || IsStageOver(); });
}

}  // namespace Player
}  // namespace snackvolt
