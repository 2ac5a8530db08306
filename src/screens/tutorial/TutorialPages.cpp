#include "screens/tutorial/TutorialPages.h"

#include <algorithm>
#include <iterator>

namespace snackvolt {

std::vector<TutorialInfo> TutorialPages() {
    std::vector<TutorialInfo> pages = PageTable::Basics();
    std::ranges::move(PageTable::Mechanics(), std::back_inserter(pages));
    return pages;
}

namespace PageTable {
namespace {

/// How far a plate or a warp reaches over its cell's edge.
constexpr float kMarkerOverhang = 20;

void AddLight(std::vector<BoardInfo>& cells, char mark, Point cell) {
    cells.push_back({.touch = mark == '1' || mark == '2', .coordinate = cell});
    if (mark == 'v') cells.push_back({.coordinate = cell, .addPos = {0, kMarkerOverhang}});
    if (mark == '^') cells.push_back({.coordinate = cell, .addPos = {0, -kMarkerOverhang}});
}

}  // namespace

std::vector<BoardInfo> Cells(Point origin, const std::vector<std::string_view>& picture) {
    // The finger goes from the first cell to touch to the second, so the marks are taken in this order.
    std::vector<BoardInfo> cells;
    for (const char mark : {'1', '2', 'o', 'v', '^'}) {
        for (int y = 0; y < std::ssize(picture); ++y) {
            for (int x = 0; x < std::ssize(picture[y]); ++x) {
                if (picture[y][x] == mark) AddLight(cells, mark, {origin.x + x, origin.y + y});
            }
        }
    }
    return cells;
}

std::vector<TargetInfo> PointAt(HudTarget target) {
    const Vec2 bound = target == kMovesDial                            ? Vec2{180, 176}
                       : target == kGoalPanel || target == kScorePanel ? Vec2{256, 150}
                                                                       : Vec2{132, 128};
    return {{.arrow = true, .index = target, .bound = bound}};
}

TutorialInfo Seeded(std::vector<ColorType> colors, TutorialInfo page) {
    page.List_Seed = std::move(colors);
    return page;
}

}  // namespace PageTable
}  // namespace snackvolt
