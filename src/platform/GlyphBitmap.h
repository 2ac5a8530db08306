#pragma once

#include <cstdint>
#include <vector>

namespace snackvolt {

/// How much of each pixel a letter covers, from 0 to 255, row by row from the top left.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< How far its left edge lies to the right of the pen.
    int top = 0;   ///< How far its top edge lies above the baseline.
    std::vector<std::uint8_t> coverage;

    /// 0 outside the bitmap.
    int At(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] : 0;
    }

    /// Without the empty rows and columns round the letter.
    GlyphBitmap Trimmed() const;
    /// The letter with everything within `radius` pixels of it, so its corners come out round.
    GlyphBitmap Grown(float radius) const;
};

}  // namespace snackvolt
