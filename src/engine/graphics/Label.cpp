/*
 * Text is drawn in up to three passes over one layout, from back to front: a lowered copy as the
 * shadow, the outline, then the letters themselves. The layout is built on first use and kept
 * until the text or its format changes, so the measuring methods and Draw share it.
 */
#include "engine/graphics/Label.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace snackvolt {
namespace {

/// Draws every letter once, grown by `outline` and lowered by `drop`, both in design units.
void DrawLetters(Painter& painter, const TextLayout& layout, float outline, float drop) {
    GlyphAtlas& atlas = painter.Glyphs();
    const float fontSize = layout.FontSize();
    // The atlas takes the size in pixels, and the outline as a share of the font size. Both the
    // font size and `outline` must already include the layout's shrinking, or the outline would be
    // too thick on shrunk text.
    const GlyphAtlas::Style style =
        GlyphAtlas::StyleFor(fontSize * painter.PixelsPerUnit(), outline / fontSize);
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph* glyph = atlas.Find(letter.code, style);
        // A letter without a glyph leaves a gap, since the pens of the others are already set.
        if (glyph == nullptr) continue;
        const Vec2 pen = letter.pen - Vec2{0, drop};
        const Rect rect{pen + glyph->rect.min * fontSize, pen + glyph->rect.max * fontSize};
        painter.Draw(atlas.Page(), {rect, glyph->uvBottomLeft, glyph->uvTopRight});
    }
}

}  // namespace

Label::Label(std::string shown, const TextStyle& style, Vec2 room)
    : text(std::move(shown)),
      size(style.size),
      outline(style.outline),
      outlineColor(style.outlineColor),
      shadow(style.shadow),
      align(style.align),
      wrap(style.wrap),
      box(room) {
    color = style.color;
}

Label::~Label() = default;

Vec2 Label::MeasuredSize() const {
    return Layout().bounds.Size();
}

Rect Label::MeasuredBounds() const {
    return Layout().bounds;
}

float Label::FitScale() const {
    return Layout().fitScale;
}

void Label::Draw(Painter& painter) const {
    // This comes before Layout(), so an empty label loads no fonts, and no size of 0 reaches the
    // division in DrawLetters.
    if (text.empty() || size <= 0) return;
    const TextLayout& layout = Layout();
    // Accents, tails and the shadow reach beyond the measured lines.
    const Vec2 overhang{size + std::abs(shadow)};
    if (!painter.IsInView({layout.bounds.min - overhang, layout.bounds.max + overhang})) return;

    const float reach = outline * layout.fitScale;
    // The outline's own alpha is multiplied by the letters': 0.8 under letters at 0.5 gives 0.4.
    painter.SetColor(outlineColor.WithAlpha(outlineColor.a * color.a));
    if (shadow != 0) DrawLetters(painter, layout, reach, shadow * layout.fitScale);
    if (outline > 0) DrawLetters(painter, layout, reach, 0);
    painter.SetColor(color);
    DrawLetters(painter, layout, 0, 0);
}

const TextLayout& Label::Layout() const {
    const TextFormat format{size, outline, align, wrap, box};
    // Colours and the shadow are not part of the format, so animating them keeps the layout, while
    // a change of size or box builds it anew. A reference from an earlier call dangles after that.
    if (!m_Layout || m_Layout->format != format || m_Layout->text != text)
        m_Layout = std::make_unique<TextLayout>(text, format);
    return *m_Layout;
}

}  // namespace snackvolt
