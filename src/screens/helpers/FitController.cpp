/*
 * Chooses once, on waking, which side of the window the root is fitted to, and scales the root to
 * match.
 */
#include "screens/helpers/FitController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace snackvolt {

void FitController::Awake() {
    const Screen& screen = Engine::Current().GetScreen();
    const float windowShape = screen.windowSize.x / screen.windowSize.y;
    // The shapes are compared exactly: a window of 1080 by 1920 matches (9, 16), as both give
    // 0.5625, but one of 1080 by 1921 doesn't.
    const bool listed =
        std::ranges::any_of(m_ListPPI_Ratio, [=](Vec2 ratio) { return ratio.x / ratio.y == windowShape; });
    m_Side = listed ? Side::Height : Side::Width;

    const Vec2 pixelsPerUnit = screen.windowSize / screen.designSize;
    Object().SetScale((listed ? pixelsPerUnit.y : pixelsPerUnit.x) / screen.PixelsPerUnit());
}

}  // namespace snackvolt
