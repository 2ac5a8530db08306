#include <algorithm>
#include <string_view>

#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialInfo.h"

namespace snackvolt {
namespace {

using enum TutorialInfo::CharactorPosition;

// Heights for the talk box, which is 224 tall. The chef's hat ends 330 above them, on his side of the screen.
constexpr float kMiddle = -60;
constexpr float kLow = -490;

/// The cells to light, as a picture whose top left corner is at `origin`. The player swaps from '1' to '2',
/// 'o' is only shown, and '.' stays dark.
std::vector<BoardInfo> Cells(Point origin, const std::vector<std::string_view>& picture) {
    std::vector<BoardInfo> cells;
    for (const char mark : {'1', '2', 'o'}) {
        for (int y = 0; y < std::ssize(picture); ++y) {
            for (int x = 0; x < std::ssize(picture[y]); ++x) {
                if (picture[y][x] == mark)
                    cells.push_back({.touch = mark != 'o', .coordinate = {origin.x + x, origin.y + y}});
            }
        }
    }
    return cells;
}

/// A part of the HUD, lit and with the arrow on it.
std::vector<TargetInfo> PointAt(HudTarget target) {
    const Vec2 bound = target == kMovesDial                            ? Vec2{180, 176}
                       : target == kGoalPanel || target == kScorePanel ? Vec2{256, 150}
                                                                       : Vec2{132, 128};
    return {{.arrow = true, .index = target, .bound = bound}};
}

constexpr int UnlockStage(CashItem booster) {
    return UI_ThreeMatch::List_CashItemUnLock[static_cast<int>(booster)];
}

}  // namespace

// A stage opens with its pages 0 to 10. The cells of a taught swap need fixed colours in the stage's file.
std::vector<TutorialInfo> TutorialPages() {
    constexpr bool kArrowBelow = true;
    // clang-format off
    return {
        // stage, page, text, talk box, chef, cells, HUD

        // Swapping, the goals and the moves.
        {1, 0, 1430, kLow, Left, Cells({2, 3}, {"..1",
                                                "oo2"})},
        {1, 1, 1431, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},
        {1, 2, 1432, kMiddle, Left, {}, PointAt(kMovesDial), kArrowBelow},

        // The boosters.
        {UnlockStage(CashItem::Hammer), 0, 1433, kMiddle, Right, {}, PointAt(kHammerButton)},
        {UnlockStage(CashItem::Bomb), 0, 1434, kMiddle, Left, {}, PointAt(kBombButton)},
        {UnlockStage(CashItem::Lightning), 0, 1435, kMiddle, Left, {}, PointAt(kLightningButton)},

        // The first full VurevAzu opens this page, and moves the light to its own cell.
        {323, 11, 1436, kLow, Left, Cells({0, 0}, {"1"})},
    };
    // clang-format on
}

}  // namespace snackvolt
