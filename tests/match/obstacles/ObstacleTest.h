#pragma once

#include "support/StageTest.h"
#include "trials/BoardInvariants.h"

namespace snackvolt {

/// The stage, with ways to make a move wherever a test needs one. The board's invariants are checked after
/// each.
class ObstacleTest : public StageTest {
protected:
    /// Starts a stage in which nothing falls.
    static void StartStill(const Stage& stage) { Start(WithoutFalling(stage)); }

    /// Begins a swap that bursts `left` and the two cells on its right, by first putting pieces there and
    /// under the last of them.
    static void BeginMatchAt(Point left, ColorType color = ColorType::RED) {
        const Swap swap{{left.x + 2, left.y + 1}, {left.x + 2, left.y}};
        for (const Point cell : {left, Point{left.x + 1, left.y}, swap.from})
            At(cell).GenItem(ItemType::Normal, color);
        At(swap.to).GenItem(ItemType::Normal, color == ColorType::RED ? ColorType::BLUE : ColorType::RED);
        Drag(swap);
    }

    static void MatchAt(Point left, ColorType color = ColorType::RED) {
        BeginMatchAt(left, color);
        SettleSoundly();
    }

    /// Makes moves in the bottom left corner, away from the picture.
    static void PassMoves(int moves = 1) {
        for (int move = 0; move < moves; ++move)
            MatchAt({0, 7});
    }

    /// Hits a cell as the hammer does, which is no move.
    static void Hit(Point cell, int times = 1) {
        for (int hit = 0; hit < times; ++hit) {
            At(cell).Brust();
            SettleSoundly();
        }
    }

    static void SettleSoundly() {
        Settle();
        if (Match().IsWaitingForMove()) BoardInvariants{}.Check();
    }

    static std::string Word(Point cell) { return WordFor(At(cell)); }
    static ColorType ColorAt(Point cell) { return At(cell).m_Item->m_Color; }
    static std::string_view SpriteAt(Point cell) { return At(cell).m_Item->m_SpriteRender->sprite.Name(); }
};

/// Keeps a stage going whatever becomes of its other goals.
inline constexpr MissionInfo kEndlessGoal{MissionType::Score, MissionKind::Score, 100'000'000};

}  // namespace snackvolt
