#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Fonts.h"

namespace snackvolt {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kWhiteSide = 4;
/// Clear texels round each letter, which filtering blends its edge into.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;

/// Far enough apart that a scale tween passes through few, and near enough that filtering skips no texel.
constexpr int kPixelSizes[] = {18, 24, 32, 44, 60, 80, 108, 144, 192, 256};
/// Letters stand between pixels. Rasterised a little larger than they are shown, they stay sharp there.
constexpr float kOversampling = 1.25f;
/// Large letters need no more than this many pixels of it.
constexpr float kMostOversampling = 10;
constexpr float kOutlineStep = 0.25f;

std::uint64_t KeyOf(char32_t letter, GlyphAtlas::Style style) {
    return std::uint64_t{letter} << 32 | style.pixelSize << 16 | style.outlineSteps;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    StartOver(kFirstSide);
}

GlyphAtlas::Style GlyphAtlas::StyleFor(float shownPixels, float outline) {
    const float wanted = std::min(shownPixels * kOversampling, shownPixels + kMostOversampling);
    const int pixelSize = *std::lower_bound(std::begin(kPixelSizes), std::end(kPixelSizes) - 1, wanted);
    return {pixelSize,
            static_cast<int>(std::lround(std::clamp(outline, 0.0f, 1.0f) * pixelSize / kOutlineStep))};
}

// A label draws its letters plain over their outline, so an outlined letter keeps its plain form aside when
// that is missing, from the same raster. It is stored only when asked for, where it would have gone anyway.
const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t letter, Style style) {
    const std::uint64_t key = KeyOf(letter, style);
    const auto [entry, isNew] = m_Glyphs.try_emplace(key);
    if (isNew && !m_Full) {
        const float outline = style.outlineSteps * kOutlineStep;
        const std::uint64_t plainKey = KeyOf(letter, {style.pixelSize, 0});
        if (const auto aside = m_Plain.find(key); aside != m_Plain.end()) {
            entry->second = Store(aside->second, style.pixelSize);
            m_Plain.erase(aside);
        } else if (style.outlineSteps > 0 && !m_Glyphs.contains(plainKey)) {
            Fonts::Outlined both = Fonts::Shared().RasterizeOutlined(letter, style.pixelSize, outline);
            entry->second = Store(both.outlined, style.pixelSize);
            m_Plain.insert_or_assign(plainKey, std::move(both.plain));
        } else {
            entry->second =
                Store(Fonts::Shared().Rasterize(letter, style.pixelSize, outline), style.pixelSize);
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

void GlyphAtlas::Clear() {
    StartOver(m_Pixels.Width());
}

bool GlyphAtlas::Grow() {
    if (m_Pixels.Width() >= kLargestSide) return false;
    StartOver(2 * m_Pixels.Width());
    return true;
}

std::optional<GlyphAtlas::Rows> GlyphAtlas::TakeChangedRows() {
    return std::exchange(m_Changed, std::nullopt);
}

void GlyphAtlas::StartOver(int side) {
    m_Pixels = Image{side, side};
    m_Glyphs.clear();
    m_Plain.clear();
    m_Shelves = {{{kWhiteSide, 0}, kShelfHeightStep}};
    m_Changed = Rows{0, side};
    m_Full = false;

    for (int y = 0; y < kWhiteSide; ++y)
        std::fill_n(m_Pixels.Row(y), kWhiteSide, Pixel{255, 255, 255, 255});
    m_Page.size = Vec2{side, side};
    m_Page.white = Vec2{kWhiteSide / 2} / m_Page.size;
}

std::optional<GlyphAtlas::Spot> GlyphAtlas::Reserve(int width, int height) {
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.next.x + width <= m_Pixels.Width();
    });
    if (shelf == m_Shelves.end()) {
        const int top = m_Shelves.back().next.y + m_Shelves.back().height;
        if (top + shelfHeight > m_Pixels.Height() || width > m_Pixels.Width()) return std::nullopt;
        shelf = m_Shelves.insert(shelf, {{0, top}, shelfHeight});
    }
    const Spot spot = shelf->next;
    shelf->next.x += width;
    return spot;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelSize) {
    if (bitmap.coverage.empty()) return std::nullopt;
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    const std::optional<Spot> spot = Reserve(width, height);
    if (!spot) {
        m_Full = true;
        return std::nullopt;
    }

    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = m_Pixels.Row(spot->y + kMargin + y) + spot->x + kMargin;
        for (int x = 0; x < bitmap.width; ++x) {
            const auto covered = static_cast<std::uint8_t>(bitmap.At(x, y));
            row[x] = {covered, covered, covered, covered};
        }
    }
    const Rows before = m_Changed.value_or(Rows{spot->y, spot->y});
    m_Changed = Rows{std::min(before.first, spot->y), std::max(before.end, spot->y + height)};

    const Vec2 bottomLeft{bitmap.left - kMargin, bitmap.top + kMargin - height};
    const auto size = static_cast<float>(pixelSize);
    return Glyph{{bottomLeft / size, (bottomLeft + Vec2{width, height}) / size},
                 Vec2{spot->x, spot->y + height} / m_Page.size,
                 Vec2{spot->x + width, spot->y} / m_Page.size};
}

}  // namespace snackvolt
