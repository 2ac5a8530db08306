#pragma once

namespace snackvolt {

class Board;

/// What the matching step and the pointer need of a piece that swallows its matches: the VurevAzu.
class PieceEater {
public:
    virtual bool IsFull() const = 0;
    virtual void Animation_Eat() = 0;
    /// Counts one swallowed piece.
    virtual void EatCount() = 0;
    /// The player has picked this full eater (see Item::SelectedEater) and let go over `bd`.
    virtual void VurevAzuDrop(Board* bd) = 0;

protected:
    ~PieceEater() = default;
};

}  // namespace snackvolt
