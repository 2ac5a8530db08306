#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "match/board/Point.h"

namespace snackvolt {

class Board;

/// A part of the board, from its top left corner, with one string for each row. In a row without spaces every
/// character is a cell; in a row with spaces every word is.
///
///     R Y G B P O   a plain piece of that colour, in either case       ?   one of a random colour
///     R- R| Rx R* R%   a row line, column line, cross, bomb, butterfly   @   a rainbow
///     R:TimeBomb  :Donut   any ItemType, with or without a colour
///     .   a filler piece        _   an empty cell        #   a hole        X   a fixed block
///
/// Panels follow the piece, bottom first, as `/PanelType`, `/PanelType,defence` or
/// `/PanelType,defence,value`: `R/Wafer_floor,2/Ice_Cage` or `_/Bread_Block,3` or `./Warp_In,1,7`. The
/// defence is 1 unless given.
///
/// The rest of the board is filler. Its colours are purple and orange in even columns and green and yellow in
/// odd ones, so it forms no match with itself or with red and blue. Its one move is in the bottom right
/// corner.
using Picture = std::vector<std::string>;
/// Single characters that stand for longer words.
using Legend = std::map<char, std::string>;

/// A stage of six colours and 20 moves in which nothing spawns, with a score goal that is out of reach.
Stage StageFrom(const Picture& picture, const Legend& legend = {});

/// Makes a board that is only the picture: everything else becomes holes.
Stage IslandFrom(const Picture& picture, const Legend& legend = {});

/// Lets plain pieces spawn in every column.
Stage WithSpawns(Stage stage);
/// Keeps every piece from falling, so that what has burst can be read off the board afterwards.
Stage WithoutFalling(Stage stage);
/// Replaces the goals, and sets the flags of their families.
Stage WithGoals(Stage stage, std::vector<MissionInfo> goals);
/// Gives cells the side that they take pieces from: U, D, L or R, several in a word, and `!` for a drop
/// start. The rest, and `.`, are U.
Stage WithDropDirs(Stage stage, const Picture& dirs);
/// Lays a belt from `start`. `sides` has L, T, R or B for the side by which pieces enter it, and then for the
/// side by which they leave each of its cells. A `closed` belt has no start and no end.
Stage WithBelt(Stage stage, Point start, std::string_view sides, bool closed = false);

/// The layers of a cell, for what a picture can't say, such as a belt's record.
std::vector<PanelData>& LayersAt(Stage& stage, Point cell);

/// The word for what is in a cell now: its piece, or `_`, `#` or `X`. Panels are left out.
std::string WordFor(const Board& cell);

}  // namespace snackvolt
