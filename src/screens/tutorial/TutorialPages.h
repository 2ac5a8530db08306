#pragma once

#include <string_view>
#include <vector>

#include "screens/tutorial/TutorialInfo.h"
#include "screens/tutorial/TutorialTarget.h"

namespace snackvolt {

/// Every page of every stage. A stage opens with its pages 0 to 10, in this order.
std::vector<TutorialInfo> TutorialPages();

/// The tables of pages, and the words that they are written in.
namespace PageTable {

std::vector<TutorialInfo> Basics();
std::vector<TutorialInfo> Mechanics();

using enum TutorialInfo::CharactorPosition;

// Heights for the talk box, which is 224 tall. The chef's hat ends 330 above them, on his side of the screen.
inline constexpr float kHigh = 310;
inline constexpr float kMiddle = -60;
inline constexpr float kLow = -490;

inline constexpr bool kArrowBelow = true;

/// The cells to light, as a picture whose top left corner is at `origin`. The player swaps from '1' to '2',
/// 'o' is only shown, and '.' stays dark. 'v' and '^' are shown with the marker on their bottom or top edge.
/// The stage's file must fix the colours in and round a taught swap.
std::vector<BoardInfo> Cells(Point origin, const std::vector<std::string_view>& picture);

/// A part of the HUD, lit and with the arrow on it.
std::vector<TargetInfo> PointAt(HudTarget target);

/// Chooses the pieces that fall in after a page's swap, so that no cascade spoils the swap of the next page.
TutorialInfo Seeded(std::vector<ColorType> colors, TutorialInfo page);

}  // namespace PageTable
}  // namespace snackvolt
