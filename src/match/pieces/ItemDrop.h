#pragma once

#include <bitset>

#include "core/stage/Stage.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// How a piece is falling. It lasts from cell to cell, so a piece gathers speed until it comes to rest.
/// Speeds are world units a second.
struct ItemDrop {
    static constexpr float C_StartSpeed = 8.8f;
    static constexpr float E_StartSpeed = 0.5f;

    float C_Speed = C_StartSpeed;  ///< Of a piece that was created falling.
    float E_Speed = E_StartSpeed;  ///< Of one that was on the board already.
    float Accel = 0;
    int consecutively = 0;  ///< Side drops in a row.
    bool CreateDrop = false;
    bool FirstBoardDrop = true;  ///< It is leaving the cell in which it rested.
    /// It has come round to a cell that it left in this cascade, and falls no further until the next.
    bool looped = false;
    std::bitset<Stage::kCellCount> trail;  ///< The cells that it has left in this cascade.

    /// Comes to rest.
    void Init();
    /// Ends a side drop with more to come.
    void Init_Side();
    /// Takes over the speed of the piece that this one stands in for.
    void Copy(const ItemDrop& other);

    /// Starts a move from one cell to the next.
    void Begin(bool create, bool side);
    /// Gathers one frame's speed and returns it.
    float Accelerate();
    /// A piece that falls from `dir` has reached or passed its target.
    static bool Arrive(DROP_DIR dir, Vec3 piece, Vec3 target);

    void RecordMove(int fromCell, int toCell);
    void ForgetTrail();
};

}  // namespace snackvolt
