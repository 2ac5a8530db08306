#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The families of goal.
enum class MissionType {
    OrderN,  ///< Colours and blockers.
    OrderS,  ///< Special pieces, combinations and time bombs.
    Wafer,
    Food,
    Bear,
    IceCream,
    Jam,
    Stele,
    Score,
};
SNACKVOLT_ENUM_MEMBERS(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele, Score)

/// What a goal counts. Red to Orange have the numbers of their ColorType; the six foods follow the order of
/// the food pieces.
enum class MissionKind {
    None = 0,
    Red,
    Yellow,
    Green,
    Blue,
    Purple,
    Orange,
    Donut = 7,
    Spiral,
    Bread,
    LollyCage,
    IceCage,
    Cracker,
    Bottle,
    S_Tree,
    Line = 15,
    Line_Line,
    Cross,
    Cross_Line,
    Cross_Cross,
    Bomb,
    Bomb_Line,
    Bomb_Cross,
    Bomb_Bomb,
    Rainbow,
    Rainbow_Line,
    Rainbow_Cross,
    Rainbow_Bomb,
    Rainbow_Rainbow,
    TimeBomb = 29,
    Wafer,
    StrawberryCake = 31,
    ChocolatePiece,
    MintCake,
    Parfait,
    WhiteCake,
    Hamburger,
    Bear = 37,
    IceCream,
    Jam,
    Stele,
    Score,
};
SNACKVOLT_ENUM_MEMBERS(MissionKind, None, Red, Yellow, Green, Blue, Purple, Orange, Donut, Spiral, Bread,
                       LollyCage, IceCage, Cracker, Bottle, S_Tree, Line, Line_Line, Cross, Cross_Line,
                       Cross_Cross, Bomb, Bomb_Line, Bomb_Cross, Bomb_Bomb, Rainbow, Rainbow_Line,
                       Rainbow_Cross, Rainbow_Bomb, Rainbow_Rainbow, TimeBomb, Wafer, StrawberryCake,
                       ChocolatePiece, MintCake, Parfait, WhiteCake, Hamburger, Bear, IceCream, Jam, Stele,
                       Score)

/// One goal of a stage. For some kinds the count is replaced by a count of the board when the stage starts.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }
    bool operator==(const MissionInfo&) const = default;
};

}  // namespace snackvolt
