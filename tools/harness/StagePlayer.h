#pragma once

#include "harness/Player.h"
#include "match/board/BoardList.h"
#include "match/board/Point.h"

namespace snackvolt {

class Panel;
struct Stage;

struct Swap {
    Point from;
    Point to;

    bool operator==(const Swap&) const = default;
};

const BoardList& AllCells();
/// The warps, food arrivals, bear starts and belts of the stage, which are on no cell's stack.
std::vector<const Panel*> MarkersOnBoard();

/// What a person can do in a stage. Each throws PlayError when it can't be done.
namespace Player {

/// The number under which a stage that isn't on the route is played.
inline constexpr int kLooseStage = 9999;
/// A turn that takes this many seconds never settles.
inline constexpr double kLongestTurn = 120;

/// Closes whatever is open, starts a stage of the resources, closes its goal preview and skips its tutorial.
/// It needs the whole game, and doesn't settle.
void OpenStage(int number);
/// The same for a record, which is played as kLooseStage.
void OpenStage(const Stage& stage);
/// Does nothing in a game without a tutorial.
void SkipTutorial();
/// Hides the reward layer's windows, such as the daily scratch card, without answering them.
void PutAwayRewardScreens();

Board& CellAt(Point cell);
/// Where a cell's centre is in the design area.
Vec2 PointOf(Point cell);
/// Presses, slides and releases. The swap has only begun.
void DragPiece(Swap swap);
void TapCell(Point cell);

/// Cleared or failed.
bool IsStageOver();
/// Runs frames until `done`, for as long as a turn may take.
void RunTurnUntil(const std::function<bool()>& done);
/// Runs, through shuffles and bonus time, until the board waits for a move or the stage is over.
void PlayOut();

}  // namespace Player
}  // namespace snackvolt
