#pragma once

#include <ostream>

#include "engine/graphics/Renderer.h"
#include "engine/widgets/Widgets.h"
#include "platform/SoftwareCanvas.h"
#include "support/EngineTest.h"

namespace snackvolt {

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

void PrintTo(Pixel pixel, std::ostream* out);

/// A bare engine drawn at one pixel to the unit in a design area of 200 x 200, with these sprites of 20 x 20:
/// `test_red` and `test_green`, each on a page of its own; `test_frame`, a green nine-slice with a red border
/// of 4 and a blue top left corner; and `test_dot`, white with a clear, black border.
class PictureTest : public EngineTest {
protected:
    static constexpr Vec2 kSize{200, 200};

    PictureTest();

    const Image& Picture();
    /// Draws, and gives the pixel that holds a point of the design area.
    Pixel At(Vec2 point);
    /// Draws, and gives the rectangle of the design area that holds all that isn't black.
    Rect Inked();

    SoftwareCanvas canvas{kSize};
    Renderer renderer{canvas, {"test_green", "test_red"}};
};

}  // namespace snackvolt
