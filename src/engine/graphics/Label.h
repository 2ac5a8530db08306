#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Graphic.h"

namespace snackvolt {

struct TextLayout;

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float size = 32;  ///< The font's size in design units.
    Color color = kWhite;
    float outline = 0;  ///< How far the outline reaches beyond the letters.
    Color outlineColor = kBlack;
    float shadow = 0;  ///< How far a copy of the outline is dropped.
    /// Which edge of the text, or its middle, sits on the object. The text is always centred in height.
    TextAlign align = TextAlign::Centre;
    /// Breaks lines at the width of the label's box.
    bool wrap = false;
};

/// Draws UTF-8 text, sharp at any window size. Graphic::color is the colour of the letters, and its alpha
/// fades the outline too.
class Label final : public Graphic {
public:
    explicit Label(std::string shown = {}, const TextStyle& style = {}, Vec2 room = {});
    ~Label() override;

    std::string text;
    float size;
    float outline;
    Color outlineColor;
    float shadow;
    TextAlign align;
    bool wrap;
    /// The text shrinks until it fits in this. A side of 0 sets no limit.
    Vec2 box;

    /// The room that the text takes as drawn. This loads the fonts, so headless code avoids it.
    Vec2 MeasuredSize() const;
    /// The same, placed in the object's own space.
    Rect MeasuredBounds() const;
    /// How far the text had to shrink: 1 when it fits as it is.
    float FitScale() const;
    /// The text broken into lines and placed. This loads the fonts, so headless code avoids it.
    const TextLayout& Layout() const;

    void Draw(Painter& painter) const override;

private:
    mutable std::unique_ptr<TextLayout> m_Layout;
};

}  // namespace snackvolt
