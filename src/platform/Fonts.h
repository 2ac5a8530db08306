#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/GlyphBitmap.h"

namespace snackvolt {

/// The game's lettering: Dosis ExtraBold and, for what that lacks, WenQuanYi Micro Hei thickened to match.
/// Measures are shares of the font size. There is one for the process, and a font is opened only when it is
/// first needed, so a headless game touches none.
class Fonts {
public:
    /// Throws std::runtime_error when the machine has no usable font.
    static Fonts& Shared();
    ~Fonts();

    bool Has(char32_t letter);
    /// How far the pen moves. A letter that no font has is reported as missing, and drawn as an empty box.
    float Advance(char32_t letter);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return m_CapHeight; }

    /// A letter rasterised once and grown twice.
    struct Outlined {
        GlyphBitmap plain;
        GlyphBitmap outlined;
    };

    /// The letter at a font size in pixels, grown by `outline` pixels on every side.
    GlyphBitmap Rasterize(char32_t letter, int pixelSize, float outline);
    /// The letter both plain and outlined, for the price of one raster.
    Outlined RasterizeOutlined(char32_t letter, int pixelSize, float outline);

private:
    class Face;

    Fonts();
    Face& FaceOf(char32_t letter);

    std::unique_ptr<Face> m_Main;
    std::unique_ptr<Face> m_Fallback;
    float m_CapHeight = 0;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<std::uint64_t, float> m_Kernings;
};

}  // namespace snackvolt
