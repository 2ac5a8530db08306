#include "platform/GlyphBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace snackvolt {
namespace {

constexpr int kFull = 255;

bool IsSurrounded(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) ==
           kFull;
}

/// The brush is stamped this many pixels at a time, which the compiler turns into a few vector operations.
constexpr int kLanes = 16;

/// For each pixel of a square round a centre, how far it lies inside the radius or else outside it, in
/// 255ths of a pixel. One pixel is as far as either matters: deeper inside raises a pixel fully, and farther
/// outside leaves it as it was. Each row is widened to whole stamps with pixels that it leaves alone.
struct RoundBrush {
    RoundBrush(float radius, int reach) : side(2 * reach + 1), stride((side + kLanes - 1) / kLanes * kLanes) {
        inside.assign(static_cast<std::size_t>(side) * stride, 0);
        outside.assign(inside.size(), kFull);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto depth = static_cast<int>((radius - std::hypot(x - reach, y - reach)) * kFull);
                inside[y * stride + x] = static_cast<std::uint8_t>(std::clamp(depth, 0, kFull));
                outside[y * stride + x] = static_cast<std::uint8_t>(std::clamp(-depth, 0, kFull));
            }
        }
    }

    int side;
    int stride;
    std::vector<std::uint8_t> inside;
    std::vector<std::uint8_t> outside;
};

/// One stamp's worth of bytes, which the compiler keeps in a vector register on machines that have them.
using Bytes = std::uint8_t __attribute__((vector_size(kLanes)));

Bytes Load(const std::uint8_t* from) {
    Bytes bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    return bytes;
}

Bytes Min(Bytes one, Bytes other) {
    return one < other ? one : other;
}

Bytes Max(Bytes one, Bytes other) {
    return one > other ? one : other;
}

/// Raises each pixel to the coverage plus the brush's depth there, as far as 0 to 255 allow, if that is more.
void Stamp(std::uint8_t* target, const std::uint8_t* inside, const std::uint8_t* outside,
           std::uint8_t covered) {
    const Bytes beyond = Load(outside);
    const Bytes left = Max(Bytes{} + covered, beyond) - beyond;
    const Bytes raised = left + Min(Load(inside), std::uint8_t{kFull} - left);
    const Bytes kept = Max(Load(target), raised);
    std::memcpy(target, &kept, sizeof kept);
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
// centre, and adding it to the radius keeps the new edge as smooth as the old. Each pixel keeps the most that
// any stamp gives it, so the order of the stamps doesn't matter. They go into rows with room for a whole
// brush row to the right of every pixel, and the letter is copied out of those.
GlyphBitmap GlyphBitmap::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const RoundBrush brush{radius, reach};

    GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    const int stride = width + brush.stride;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t covered = coverage[y * width + x];
            if (covered == 0) continue;
            if (IsSurrounded(*this, x, y)) {
                rows[(y + reach) * stride + x + reach] = kFull;
                continue;
            }
            for (int row = 0; row < brush.side; ++row) {
                std::uint8_t* target = &rows[(y + row) * stride + x];
                const std::size_t first = static_cast<std::size_t>(row) * brush.stride;
                for (int column = 0; column < brush.stride; column += kLanes)
                    Stamp(target + column, &brush.inside[first + column], &brush.outside[first + column],
                          covered);
            }
        }
    }
    grown.coverage.reserve(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < grown.height; ++y) {
        const auto row = rows.begin() + y * stride;
        grown.coverage.insert(grown.coverage.end(), row, row + grown.width);
    }
    return grown;
}

}  // namespace snackvolt
