/*
 * Gives picture tests a small set of painted sprites and ways to read back what was drawn. The
 * constructor writes the pages and their index before it loads the catalog. At and Inked both go
 * through Picture, so each call draws a fresh frame before it measures.
 */
#include "PictureTest.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/graphics/SpriteCatalog.h"
#include "platform/Files.h"

namespace snackvolt {
namespace {

// Coordinates count from the sprite's own corner and also run from -2 to 21, since WritePage
// paints a margin. There the border colours simply go on outwards.
Pixel Frame(int x, int y) {
    if (x < 4 && y < 4) return kBluePixel;
    return x < 4 || y < 4 || x >= 16 || y >= 16 ? kRedPixel : kGreenPixel;
}

Pixel Dot(int x, int y) {
    return Frame(x, y) == kGreenPixel ? kWhitePixel : Pixel{};
}

/// Writes a page of an odd size, with one sprite and a white block, and gives its rows of the index.
std::string WritePage(const TemporaryFolder& folder, std::string name, int border, Pixel (*paint)(int, int)) {
    Image page{29, 25};
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 28; ++x)
            page.Row(y)[x] = x < 24 ? paint(x - 2, y - 2) : kWhitePixel;
    }
    page.SavePng(folder / (name + ".png"));
    return fmt::format(
        "page\t{0}.png\t29\t25\nwhite\t{0}.png\t26\t2\nsprite\t{0}\t{0}.png\t2\t2\t20\t20\t20\t20\t{1}\t{1}"
        "\t{1}\t{1}\n",
        name, border);
}

}  // namespace

// GoogleTest finds this through argument-dependent lookup, so it can't move into the anonymous
// namespace.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

PictureTest::PictureTest() {
    // The catalog lasts as long as the process, so its files must too.
    static const TemporaryFolder folder;
    Files::WriteWhole(folder / "sprites.txt",
                      WritePage(folder, "test_red", 0, [](int, int) { return kRedPixel; }) +
                          WritePage(folder, "test_green", 0, [](int, int) { return kGreenPixel; }) +
                          WritePage(folder, "test_frame", 4, Frame) + WritePage(folder, "test_dot", 0, Dot));
    SpriteCatalog::Load(folder.Path());
    engine.GetScreen() = {kSize, kSize};
}

const Image& PictureTest::Picture() {
    renderer.DrawFrame();
    return canvas.Picture();
}

Pixel PictureTest::At(Vec2 point) {
    const Vec2 pixel = Screen{kSize, canvas.Size()}.ToPixels(point);
    return Picture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

Rect PictureTest::Inked() {
    const Image& picture = Picture();
    const Screen screen{kSize, canvas.Size()};
    // Starts inside out, with min at 200 and max at -200, so the first inked pixel sets both. If
    // min still exceeds max at the end, nothing was inked and the result is an empty Rect.
    Rect inked{kSize, -kSize};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y) == kBlackPixel) continue;
            // Pixel rows count downwards and design units upwards, so a pixel's lower left corner
            // is (x, y + 1) and its upper right one is (x + 1, y).
            inked.min = glm::min(inked.min, screen.ToDesign({x, y + 1}));
            inked.max = glm::max(inked.max, screen.ToDesign({x + 1, y}));
        }
    }
    return inked.min.x < inked.max.x ? inked : Rect{};
}

}  // namespace snackvolt
