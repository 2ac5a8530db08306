#include "platform/GlyphBitmap.h"

#include <algorithm>
#include <cmath>

namespace snackvolt {
namespace {

constexpr int kFull = 255;

bool IsSurrounded(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) ==
           kFull;
}

/// For each pixel of a square round a centre, how far it lies inside the radius, in 255ths of a pixel.
std::vector<int> RoundBrush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
    return brush;
}

}  // namespace

GlyphBitmap GlyphBitmap::Trimmed() const {
    int minX = width, minY = height, endX = 0, endY = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            endX = std::max(endX, x + 1);
            endY = y + 1;
        }
    }
    if (endX == 0) return {};

    GlyphBitmap trimmed{endX - minX, endY - minY, left + minX, top - minY};
    for (int y = minY; y < endY; ++y) {
        const auto row = coverage.begin() + y * width;
        trimmed.coverage.insert(trimmed.coverage.end(), row + minX, row + endX);
    }
    return trimmed;
}

// The brush is stamped along the letter's edge. A pixel's coverage says how far the edge lies from its
// centre, and adding it to the radius keeps the new edge as smooth as the old.
GlyphBitmap GlyphBitmap::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> brush = RoundBrush(radius, reach);

    GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = At(x, y);
            if (covered == 0) continue;
            if (IsSurrounded(*this, x, y)) {
                grown.coverage[(y + reach) * grown.width + x + reach] = kFull;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &grown.coverage[(y + row) * grown.width + x];
                for (int column = 0; column < side; ++column)
                    target[column] =
                        std::clamp<int>(brush[row * side + column] + covered, target[column], kFull);
            }
        }
    }
    return grown;
}

}  // namespace snackvolt
