#pragma once

#include <array>

#include "core/stage/Stage.h"

namespace snackvolt {

class Board;
class Item;
class Panel;

/// What each thing on the board is worth to a player who wants to meet the goals, where an unwanted plain
/// piece is worth about 1. It looks at the board as it is made, and is good for one move.
class CellWorths {
public:
    struct Cell {
        float piece = 0;   ///< Bursting its piece, wherever that is then.
        float place = 0;   ///< A burst here: the panel that it hits, and the food that it lets down.
        float beside = 0;  ///< A burst next to it.
        /// The colour that such a burst must have; None for any.
        ColorType besideColor = ColorType::None;
        float jam = 0;  ///< Jam spreading to it.
        /// How many moves, roughly, food here is from leaving the board.
        int foodDistance = 0;
    };

    CellWorths();

    const Cell& Of(const Board& cell) const;
    /// The most that one hit can do, which is what a butterfly goes for.
    float BestHit() const { return m_BestHit; }
    /// Having a special piece of this kind on the board. Nothing for the other kinds.
    float OfOwning(ItemType type) const;
    /// Swapping two special pieces with each other, beyond what they burst.
    float OfPair(ItemType first, ItemType second) const;
    /// A goal asks for a pair that a piece of this kind could be half of.
    bool IsWantedForPair(ItemType type) const;

private:
    bool IsWanted(MissionKind kind) const { return m_Wanted[static_cast<int>(kind)]; }
    float IfWanted(MissionKind kind, float wanted, float otherwise) const;
    float OfPiece(const Item& piece) const;
    float OfPanel(const Panel& panel, const Board& cell) const;
    void WeighCell(const Board& cell);
    void WeighFood();
    void Favour(const Board& cell, float extra);
    void WeighSurroundings();

    std::array<bool, static_cast<int>(MissionKind::Score) + 1> m_Wanted{};
    Stage::PerCell<Cell> m_Cells;
    int m_MovesLeft = 0;
    float m_BestHit = 0;
};

}  // namespace snackvolt
