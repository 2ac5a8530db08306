#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/SpriteCatalog.h"
#include "platform/GlyphBitmap.h"
#include "platform/Image.h"

namespace snackvolt {

/// One texture with the letters that have been drawn lately, in white. Owned by a Renderer.
class GlyphAtlas {
public:
    /// One of the few forms in which letters are rasterised.
    struct Style {
        int pixelSize = 0;
        int outlineSteps = 0;
    };
    struct Glyph {
        Rect rect;  ///< From the pen, as shares of the font size.
        Vec2 uvBottomLeft{};
        Vec2 uvTopRight{};
    };
    struct Rows {
        int first = 0;
        int end = 0;
    };

    GlyphAtlas();

    /// The style that looks sharp at a font size in pixels. `outline` is a share of that size.
    static Style StyleFor(float shownPixels, float outline);

    /// Rasterises the letter if need be. Null when it has no ink, or there is no room for it.
    const Glyph* Find(char32_t letter, Style style);

    /// A letter has found no room.
    bool IsFull() const { return m_Full; }
    /// Forgets every letter.
    void Clear();
    /// Forgets every letter and doubles the texture's sides. False when it is as large as it may be.
    bool Grow();

    const AtlasPage& Page() const { return m_Page; }
    const Image& Pixels() const { return m_Pixels; }
    /// The rows that have changed since the last call, if any.
    std::optional<Rows> TakeChangedRows();

private:
    struct Spot {
        int x = 0;
        int y = 0;
    };
    /// A row of letters of about one height.
    struct Shelf {
        Spot next;
        int height = 0;
    };

    void StartOver(int side);
    std::optional<Spot> Reserve(int width, int height);
    std::optional<Glyph> Store(const GlyphBitmap& bitmap, int pixelSize);

    AtlasPage m_Page;
    Image m_Pixels;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::uint64_t, std::optional<Glyph>> m_Glyphs;
    /// Plain letters rasterised with their outline, until they are drawn.
    std::unordered_map<std::uint64_t, GlyphBitmap> m_Plain;
    std::optional<Rows> m_Changed;
    bool m_Full = false;
};

}  // namespace snackvolt
