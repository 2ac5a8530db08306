/*
 * Finds the two fonts through fontconfig, measures and rasterises their letters through SDL_ttf,
 * and remembers advances and kernings. FaceOf picks the font for a letter, the main one first,
 * while kerning is measured in the main font alone. Measures are taken at one large size and
 * divided by it, so they hold at whatever size the text is drawn; rasters are made at the size
 * asked for. Both share one TTF_Font per face, whose current size is switched as needed.
 */
#include "platform/Fonts.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/Log.h"
#include "platform/SdlSurface.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

struct FontChoice {
    const char* family;
    const char* style;
    float thickening;  ///< Added on every side of a stroke, as a share of the font size.
};
constexpr FontChoice kMainFont{"Dosis", "ExtraBold", 0};
constexpr FontChoice kFallbackFont{"WenQuanYi Micro Hei", "Regular", 0.016f};

/// SDL_ttf measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;

// A unique_ptr calls its deleter only for a non-null pointer, so a handle that failed to open
// needs no care, and a throw part-way releases whatever was made before it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Opens the installed font that is most like the choice.
Owned<TTF_Font> OpenFont(const FontChoice& choice) {
    const Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    const Owned<FcPattern> wanted{FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, choice.family, FC_STYLE,
                                                 FcTypeString, choice.style, nullptr),
                                  FcPatternDestroy};
    // FcFontMatch expects a pattern that has been through both substitutions: the first applies
    // the configured rules, the second fills in what is still unset.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern> found{FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};

    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(
            fmt::format("The font {} is not installed, nor is any other", choice.family));
    // A collection file holds several fonts, and the index says which one matched. Without an
    // index in the pattern it stays 0.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // The string belongs to `found`, so it may be used only while that pattern lives.
    const auto* path = reinterpret_cast<const char*>(file);
    // The match is merely the nearest font, so its family has to be compared with the one wanted.
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        std::string_view{reinterpret_cast<const char*>(family)} != choice.family)
        Log::Warning("The font {} is not installed; {} stands in for it", choice.family, path);

    Owned<TTF_Font> font{TTF_OpenFontIndex(path, kMeasuringSize, index), TTF_CloseFont};
    if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
    // Text is scaled and moved by fractions of a pixel, so there is no grid to fit it to.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

/// One open font file.
class Fonts::Face {
public:
    struct Metrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };

    explicit Face(const FontChoice& choice) : m_Font(OpenFont(choice)), m_Thickening(choice.thickening) {}

    float Thickening() const { return m_Thickening; }
    bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(m_Font.get(), letter) != 0; }

    Metrics Measure(char32_t letter, int size) {
        Metrics metrics;
        TTF_GlyphMetrics32(AtSize(size), letter, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                           &metrics.advance);
        return metrics;
    }

    int ShapedWidth(const std::u32string& letters) {
        int width = 0;
        TTF_SizeUTF8(AtSize(kMeasuringSize), Utf8::Encode(letters).c_str(), &width, nullptr);
        return width;
    }

    GlyphBitmap Rasterize(char32_t letter, int size) {
        const SdlSurface surface{TTF_RenderGlyph32_Shaded(AtSize(size), letter, {255, 255, 255, 255}, {})};
        if (!surface) return {};

        // The surface is a line of text, widened where the letter reaches out of it.
        const Metrics metrics = Measure(letter, size);
        // With an ascent of 40 and a maxY of 43, the surface starts 43 pixels above the baseline.
        // Likewise a minX of -2 makes it start 2 pixels left of the pen.
        GlyphBitmap glyph{surface->w, surface->h, std::min(0, metrics.minX),
                          std::max(TTF_FontAscent(m_Font.get()), metrics.maxY)};
        // A surface's rows may be padded, so they are found by pitch and copied without the
        // padding.
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
        }
        return glyph.Trimmed();
    }

private:
    // Every use that depends on the size must fetch the font here, because measuring and
    // rasterising leave it at different sizes. Setting a size makes SDL_ttf drop its cached
    // glyphs, so an unchanged one is not set again.
    TTF_Font* AtSize(int size) {
        if (size != m_Size) TTF_SetFontSize(m_Font.get(), size);
        m_Size = size;
        return m_Font.get();
    }

    Owned<TTF_Font> m_Font;
    float m_Thickening;
    int m_Size = kMeasuringSize;
};

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot use fonts: {}", TTF_GetError()));
    m_Main = std::make_unique<Face>(kMainFont);
    m_CapHeight = static_cast<float>(m_Main->Measure(U'H', kMeasuringSize).maxY) / kMeasuringSize;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit, and the members would otherwise be destroyed only
    // after this body.
    m_Main.reset();
    m_Fallback.reset();
    TTF_Quit();
}

bool Fonts::Has(char32_t letter) {
    return FaceOf(letter).Has(letter);
}

float Fonts::Advance(char32_t letter) {
    if (const auto known = m_Advances.find(letter); known != m_Advances.end()) return known->second;

    Face& face = FaceOf(letter);
    const float advance = static_cast<float>(face.Measure(letter, kMeasuringSize).advance) / kMeasuringSize;
    // Only letters that a font has are remembered, so a missing one is measured and reported again
    // at each call.
    if (face.Has(letter))
        m_Advances[letter] = advance;
    else
        Log::Missing("glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(letter)));
    return advance;
}

// The font keeps its pairs in a table that only the shaper reads, so the pair is shaped and measured. The bar
// at the end keeps a letter's overhang out of the width.
float Fonts::Kerning(char32_t left, char32_t right) {
    // The key holds `left` in the upper 32 bits and `right` in the lower, so AV and VA are
    // separate entries. A pair with a letter that the main font lacks keeps the 0.
    const auto [entry, isNew] = m_Kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew && m_Main->Has(left) && m_Main->Has(right)) {
        // If the widths are 1180 and 600, `right` added 580, or 0.58 of the font size. With an
        // advance of 0.62 the kerning is -0.04.
        const int added = m_Main->ShapedWidth({left, right, U'|'}) - m_Main->ShapedWidth({left, U'|'});
        entry->second = static_cast<float>(added) / kMeasuringSize - Advance(right);
    }
    return entry->second;
}

GlyphBitmap Fonts::Rasterize(char32_t letter, int pixelSize, float outline) {
    Face& face = FaceOf(letter);
    // At 50 pixels the fallback font's 0.016 adds 0.8 pixels to the outline. The main font adds
    // nothing, so without an outline its raster comes back as it was.
    return face.Rasterize(letter, pixelSize).Grown(outline + face.Thickening() * pixelSize);
}

Fonts::Outlined Fonts::RasterizeOutlined(char32_t letter, int pixelSize, float outline) {
    Face& face = FaceOf(letter);
    const GlyphBitmap raster = face.Rasterize(letter, pixelSize);
    const float thickening = face.Thickening() * pixelSize;
    return {raster.Grown(thickening), raster.Grown(outline + thickening)};
}

Fonts::Face& Fonts::FaceOf(char32_t letter) {
    if (m_Main->Has(letter)) return *m_Main;
    // The fallback is returned even if it lacks the letter too, which is why Has asks the face
    // again. Opening it can throw, so any method that comes through here can.
    if (!m_Fallback) m_Fallback = std::make_unique<Face>(kFallbackFont);
    return *m_Fallback;
}

}  // namespace snackvolt
