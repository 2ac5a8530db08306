/*
 * Draws a small board with pieces and a finger, and builds one looping clip that plays a move on
 * it. AddLessonBoard owns the clip and passes it to the helpers, which add an object together with
 * its tracks. The shared moments keep those tracks in step: the swap, then the burst, then the
 * result, then the fade. The clip is moved into the Animator at the very end, so tracks have to be
 * added before that.
 */
#include "screens/popups/options/Lesson.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "screens/kit/Kit.h"

namespace snackvolt {
namespace {

constexpr float kCellSide = 88;

// The moments of the loop, in seconds.
constexpr float kSwapStart = 1, kSwapEnd = 1.35f;
constexpr float kBurstStart = 1.7f, kBurstEnd = 2;
constexpr float kResultEnd = 2.45f;
constexpr float kFadeStart = 3.5f, kLoopEnd = 3.75f;

constexpr char kFood = 'f';
/// From the middle of the finger's picture to its tip.
constexpr Vec2 kFingertip{-20, 59};
constexpr float kFingerScale = 0.68f;

// The grid counts cells row by row, so the cell {2, 1} has the index 2 + 1 * 5 = 7 out of 20.
Vec2 PlaceOf(Point cell) {
    constexpr int kCells = Lesson::kColumns * Lesson::kRows;
    return GridPosition(cell.x + cell.y * Lesson::kColumns, kCells, Lesson::kColumns, Vec2{kCellSide});
}

Sprite SpriteOf(char letter) {
    switch (letter) {
        case '=': return "item_linex_01";
        case '*': return "item_bomb_04";
        case '#': return "panel_bread_01";
        case kFood: return "Food_01";
        // The place in the string plus one is the sprite's number: `g` is at 2 and gives item_03,
        // and so does `G`, since the case is dropped first. For an unknown letter, npos plus one
        // wraps to 0 and gives item_00.
        default: return fmt::format("item_{:02}", std::string_view{"rygbpo"}.find(std::tolower(letter)) + 1);
    }
}

void Slide(AnimationClip& clip, GameObject& object, Vec2 from, Vec2 to) {
    clip.X(object, {{kSwapStart, from.x}, {kSwapEnd, to.x}})
        .Y(object, {{kSwapStart, from.y}, {kSwapEnd, to.y}});
}

void Burst(AnimationClip& clip, GameObject& piece, Vec2 place) {
    // The first key is the end of the swap, so a moved piece arrives before it swells. It is gone
    // at 2 s, while its flash, begun at 1.7 s, goes on to 2.45 s.
    clip.Scale(piece, {{kSwapEnd, 1}, {kBurstStart, 1.15f}, {kBurstEnd, 0, Ease::InBack}});
    GameObject& flash = AddIcon(*piece.Parent(), "fx_burst", place, kCellSide * 1.2f).Object();
    clip.Scale(flash, {{kBurstStart, 0}, {kResultEnd, 1.2f, Ease::OutQuad}})
        .Opacity(flash, {{kBurstEnd, 1}, {kResultEnd, 0}});
}

void Deliver(AnimationClip& clip, GameObject& food, Point cell) {
    const Vec2 exit = PlaceOf({cell.x, Lesson::kRows - 1});
    AddSprite(*food.Parent(), "panel_food_arrive", exit - Vec2{0, kCellSide / 2}).Object().localPosition.z =
        -1;
    // The fall starts when the bursting pieces are gone. The food then rests until 2.75 s and
    // shrinks away by 3.3 s, before the whole group starts to fade at 3.5 s.
    clip.Y(food, {{kBurstEnd, PlaceOf(cell).y}, {kResultEnd, exit.y, Ease::InQuad}})
        .Scale(food, {{kResultEnd + 0.3f, 1}, {kFadeStart - 0.2f, 0, Ease::InBack}});
}

void AddPiece(GameObject& pieces, AnimationClip& clip, const Lesson& lesson, Point cell) {
    const char letter = lesson.rows[cell.y][cell.x];
    GameObject& piece = AddIcon(pieces, SpriteOf(letter), PlaceOf(cell), kCellSide).Object();
    // The two cells of the move trade destinations, and any other piece ends where it began and
    // gets no slide.
    const Point end = cell == lesson.from ? lesson.to : cell == lesson.to ? lesson.from : cell;
    if (end != cell) Slide(clip, piece, PlaceOf(cell), PlaceOf(end));

    // Food has to be tested first: `f` is a lowercase letter, and would otherwise only be dimmed.
    // The signs for special pieces aren't lowercase, so they burst along with the capitals.
    if (letter == kFood)
        Deliver(clip, piece, cell);
    else if (!std::islower(letter))
        Burst(clip, piece, PlaceOf(end));
    else
        piece.opacity = 0.5f;
}

void AddFinger(GameObject& board, AnimationClip& clip, const Lesson& lesson) {
    GameObject& finger = AddSprite(board, "ui_finger").Object();
    finger.localPosition.z = -2;
    finger.SetScale(kFingerScale);
    // Takes the scaled way to the fingertip off again, so that the tip and not the picture's
    // middle lands at {20, -8} from the middle of the cell.
    const Vec2 grip = Vec2{20, -8} - kFingertip * kFingerScale;
    Slide(clip, finger, PlaceOf(lesson.from) + grip, PlaceOf(lesson.to) + grip);
    clip.Opacity(finger, {{0.3f, 0}, {0.6f, 1}, {kSwapEnd, 1}, {kBurstStart, 0}});
}

}  // namespace

void AddLessonBoard(GameObject& parent, const Lesson& lesson, Vec2 position) {
    const Vec2 size = Vec2{Lesson::kColumns, Lesson::kRows} * kCellSide;
    GameObject& board = parent.AddChild("Lesson", position);
    AddSprite(board, "ui_well_dark", {}, size + 28.0f);
    GameObject& tiles = board.AddChild("Tiles");
    GameObject& pieces = board.AddChild("Pieces");

    AnimationClip clip{kLoopEnd};
    // This fades the pieces alone. The finger hangs on the board itself, and so has opacity keys
    // of its own.
    clip.Looping().Opacity(pieces, {{0, 0}, {0.2f, 1}, {kFadeStart, 1}, {kLoopEnd, 0}});
    for (int y = 0; y < Lesson::kRows; ++y) {
        for (int x = 0; x < Lesson::kColumns; ++x) {
            AddSprite(tiles, (x + y) % 2 == 0 ? "panel_tile_01" : "panel_tile_02", PlaceOf({x, y}),
                      Vec2{kCellSide + 1});
            AddPiece(pieces, clip, lesson, {x, y});
        }
    }
    if (lesson.makesEmblem) {
        GameObject& made = AddIcon(pieces, lesson.emblem, PlaceOf(lesson.to), kCellSide).Object();
        clip.Scale(made, {{kBurstEnd, 0}, {kResultEnd, 1.15f, Ease::OutBack}});
    }
    AddFinger(board, clip, lesson);
    board.Add<Animator>().AddState("Play", std::move(clip));
}

}  // namespace snackvolt
