/*
 * Holds the drive commands that open a stage, play it and describe it as JSON. StartStage and
 * LoadStage share Open, which leaves the board settled, while SwapPieces and the cell command
 * merely begin a move, so a settle command should follow to let it run out. Play hands the moves
 * to a Bot and lets each turn finish before the next. TellState reads the managers and changes
 * nothing.
 */
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/Time.h"
#include "harness/DriveCommand.h"
#include "harness/StagePlayer.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "rewards/UIManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

using Answer = nlohmann::ordered_json;
using EnumUtil::NameOf;

/// The HUD slides in once the goal preview has closed.
constexpr double kHudEntranceSeconds = 1;

Point CellAt(const DriveArguments& arguments, std::size_t index) {
    return {arguments.Integer(index), arguments.Integer(index + 1)};
}

// The reward layer may be absent, so it is looked up with FindInstance and checked for null.
bool IsPopupOpen() {
    const UIManager* rewards = UIManager::FindInstance();
    return !Popup_Manager::Instance().popup_stack.empty() ||
           (rewards != nullptr && rewards->IsAnyScreenOpen());
}

// An open popup also counts as settled. If the board isn't waiting for a move behind it, waiting
// for the board alone would end in the PlayError of RunTurnUntil.
void Settle() {
    Player::RunTurnUntil([] { return MatchManager::Instance().IsWaitingForMove() || IsPopupOpen(); });
}

// The argument is a stage number or a Stage record, and its type picks the overload of
// Player::OpenStage.
template <class NumberOrRecord>
void Open(const NumberOrRecord& stage) {
    // A start that the game has already asked for comes first, or it would replace this one.
    Player::RunFrames(1);
    Player::OpenStage(stage);
    Player::Wait(kHudEntranceSeconds);
    Settle();
}

void StartStage(const DriveArguments& arguments, Answer&) {
    Open(arguments.Integer(0));
}

void LoadStage(const DriveArguments& arguments, Answer&) {
    Open(DataManager::LoadStageFile(arguments.Rest()));
}

void Play(const DriveArguments& arguments, Answer& answer) {
    const MatchManager& match = MatchManager::Instance();
    // Without an argument the bot plays until the stage is over.
    const int limit = arguments.IsEmpty() ? std::numeric_limits<int>::max() : arguments.Integer(0);
    if (limit < 0) throw PlayError("The number of moves can't be negative");
    if (!match.GameField->IsActive()) throw PlayError("No stage is being played");

    // A match still in PrepareGame has its mission popup to be tapped away before the board can be
    // played.
    if (match.m_MatchState == MatchState::PrepareGame) Player::TapWhenReady("MissionPop.Click_MissionPop");
    // The bot expects a board that waits for a move, so the current turn is run out before the
    // first move and again after each one.
    Player::PlayOut();
    // The seed is the current frame number, so a later play in the same session gets a different
    // one.
    Bot bot{static_cast<std::uint64_t>(Time::Frame())};
    int moves = 0;
    // The count stops at the limit or at the end of the stage: with a limit of 5 and a stage that
    // ends on the third move, "played" is 3. A limit of 0 just settles the board.
    for (; moves < limit && !Player::IsStageOver(); ++moves) {
        bot.Move();
        Player::PlayOut();
    }
    answer["played"] = moves;
}

void SwapPieces(const DriveArguments& arguments, Answer&) {
    // "swap 3 4 3 5" drags the piece in cell (3, 4) to cell (3, 5).
    Player::DragPiece({CellAt(arguments, 0), CellAt(arguments, 2)});
}

Answer Describe(const Panel& panel) {
    // As each inner list is a pair that starts with a string, the JSON library makes this an
    // object and not an array.
    return {{"type", NameOf(panel.m_PanelType)}, {"defence", panel.Defence}};
}

/// The floor tile, the stack from the bottom, and then the markers.
Answer DescribePanels(const Board& cell) {
    Answer panels = Answer::array();
    if (cell.m_DefaultPanel != nullptr) panels.push_back(Describe(*cell.m_DefaultPanel));
    for (const Panel* panel : cell.Panels())
        panels.push_back(Describe(*panel));
    // Markers are kept in lists for the whole board, so a cell finds its own by comparing the
    // board pointer.
    for (const Panel* marker : MarkersOnBoard()) {
        if (marker->m_Board == &cell) panels.push_back(Describe(*marker));
    }
    return panels;
}

// A cell without a piece gets None, None and 0, so the fields are the same for each cell.
Answer Describe(const Board& cell) {
    const Item* piece = cell.m_Item;
    return {{"item", NameOf(piece != nullptr ? piece->m_ItemType : ItemType::None)},
            {"color", NameOf(piece != nullptr ? piece->m_Color : ColorType::None)},
            {"value", piece != nullptr ? piece->m_Value : 0},
            {"panels", DescribePanels(cell)}};
}

void TellState(const DriveArguments&, Answer& answer) {
    const GameManager& game = GameManager::Instance();
    const MatchManager& match = MatchManager::Instance();
    const GlobalDataHandler& rewards = GlobalDataHandler::Instance();

    answer["gameState"] = NameOf(game.GetGameState());
    answer["matchState"] = NameOf(match.m_MatchState);
    answer["step"] = NameOf(match.m_StepType);
    answer["stage"] = match.m_StageIndex;
    answer["moves"] = match.m_CSD.limit_Move;
    answer["score"] = match.GameScore;
    answer["gold"] = game.m_GameData.MyGold();
    answer["stars"] = game.m_GameData.MyStar;
    answer["coins"] = rewards.coins.Get();
    answer["levelCleared"] = rewards.levelCleared.Get();
    answer["frontier"] = StageItemManager::Instance().totalNowStage;
    answer["boosters"] = game.m_GameData.MyItemCnt;
    answer["popups"] = Popup_Manager::Instance().popup_stack;

    // The reference must not be used once "cells" is added below: ordered_json keeps its members
    // in a vector, which may move them when it grows.
    Answer& goals = answer["goals"] = Answer::array();
    for (const MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC)
        goals.push_back({{"kind", NameOf(goal.kind)}, {"count", goal.count}});
    Answer& cells = answer["cells"] = Answer::array();
    for (const Board* cell : match.m_ListBoard)
        cells.push_back(Describe(*cell));
}

constexpr DriveCommand kCommands[] = {
    {"stage", StartStage},
    {"load", LoadStage},
    {"swap", SwapPieces},
    {"cell", [](const DriveArguments& arguments, Answer&) { Player::TapCell(CellAt(arguments, 0)); }},
    {"settle", [](const DriveArguments&, Answer&) { Settle(); }},
    {"play", Play},
    {"state", TellState},
};

}  // namespace

std::span<const DriveCommand> StageCommands() {
    return kCommands;
}

}  // namespace snackvolt
