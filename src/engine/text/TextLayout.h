#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Label.h"

namespace snackvolt {

/// The fields of a Label that decide where its letters stand.
struct TextFormat {
    float size = 0;
    float outline = 0;
    TextAlign align = TextAlign::Centre;
    bool wrap = false;
    Vec2 box{};

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, shrunk to its box and placed round the origin, in design units.
/// The Label that owns it makes a new one when its text or format has changed.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< On the baseline.
    };
    struct Line {
        std::u32string letters;
        bool endsParagraph;  ///< A line feed or the end of the text follows, not a break of the layout's own.
    };

    TextLayout(std::string source, const TextFormat& wanted);

    float FontSize() const { return format.size * fitScale; }

    std::string text;
    TextFormat format;
    std::vector<Letter> letters;  ///< Without the spaces.
    std::vector<Line> lines;
    float fitScale = 1;
    /// The lines, with the outline at their ends.
    Rect bounds;
};

}  // namespace snackvolt
