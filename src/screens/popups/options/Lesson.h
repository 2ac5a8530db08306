#pragma once

#include <array>
#include <string_view>

#include "match/board/Point.h"
#include "platform/Geometry.h"

namespace snackvolt {

class GameObject;

/// One move on a small board, as a how-to-play page shows it.
struct Lesson {
    static constexpr int kColumns = 5, kRows = 4;

    /// From the top. r, y, g, b, p and o are the snacks, and in capitals those that the move bursts. It also
    /// bursts `=`, a line piece, `*`, a bomb, and `#`, bread. `f` is food, which then falls off the board.
    std::array<std::string_view, kRows> rows;
    Point from;
    Point to;
    /// The sprite of what the page is about.
    const char* emblem;
    /// The move leaves that piece where it ended.
    bool makesEmblem = false;
};

/// Adds the board, on which a finger makes the move over and over.
void AddLessonBoard(GameObject& parent, const Lesson& lesson, Vec2 position);

}  // namespace snackvolt
