#pragma once

#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "design/StageMaker.h"

namespace snackvolt {

/// What a finished stage shows a player, read from the stage itself: the figures that the route's checks and
/// the generator hold it to.

/// The outline of the board: `#` for a playable cell and `.` for a gap, row by row.
std::string Outline(const Stage& stage);

/// Whether two boards have what reads as one outline: the same, or a cell or two apart, such as a symmetric
/// pair of cells less.
bool SameOutline(const Stage& first, const Stage& second);

/// Stages of the route this near each other never share an outline.
inline constexpr int kOutlineDistance = 10;

/// The share of the playable cells that carry a panel on their floor or a piece that isn't a plain one.
float OccupiedShare(const Stage& stage);

/// The mechanics that the stage puts before the player, found on its board, in its spawns and in its goals.
/// Colours alone are no mechanic.
std::vector<Mechanic> MechanicsShown(const Stage& stage);

/// Whether two boards would look alike on screen: nearly the same outline with nearly the same things on it.
bool LooksAlike(const Stage& first, const Stage& second);

/// The goals with their counts as the game starts them: the board's own for what it counts.
std::vector<MissionInfo> StartingGoals(const Stage& stage);

/// How many pieces, blockers and layers all the goals ask for together; a score goal asks for none.
int AskOf(const Stage& stage);

/// The least that a goal of this kind may ask for, so that neither the start nor one lucky cascade meets it.
int LeastCount(const MissionInfo& goal);

/// The move limits that suit what the goals ask for: no more than about ten pieces a move and no fewer than
/// one every four moves, within the route's 15 to 45. `least` is above `most` when no limit suits.
struct MoveRange {
    int least = 15;
    int most = 45;
};
MoveRange MovesFor(int ask);

/// What is wrong with the stage's goals at the start: a goal met already, or one whose waiting pieces or
/// lucky first cascade would meet it, keys without bottles, two special pairs side by side, and, `withMoves`,
/// an ask that doesn't suit the move limit. Empty when nothing is.
std::vector<std::string> GoalFaults(const Stage& stage, bool withMoves = true);

}  // namespace snackvolt
