#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/LineBreaker.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

/// From one baseline to the next, as a share of the font size.
constexpr float kLinePitch = 1.2f;
/// A wrapped text that doesn't fit is tried again this much smaller, and so on down to the smallest scale.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestWrapScale = 0.1f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// The room that the lines take before any shrinking.
Vec2 NaturalSize(const std::vector<TextLine>& lines, const TextFormat& format) {
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    return {widest * format.size + 2 * format.outline, (1 + kLinePitch * (lines.size() - 1)) * format.size};
}

float ScaleToFit(const std::vector<TextLine>& lines, const TextFormat& format) {
    const Vec2 size = NaturalSize(lines, format);
    float scale = 1;
    for (const int axis : {0, 1}) {
        if (format.box[axis] > 0 && size[axis] > 0) scale = std::min(scale, format.box[axis] / size[axis]);
    }
    return scale;
}

// Smaller letters make fewer lines, so each size is broken anew.
std::vector<TextLine> LinesThatFit(std::u32string_view text, const TextFormat& format) {
    if (!format.wrap || format.box.x <= 0 || format.size <= 0) return BreakIntoLines(text, kNoLimit);

    std::vector<TextLine> best;
    float bestScale = 0;
    for (float scale = 1; scale > std::max(bestScale, kSmallestWrapScale); scale *= kShrinkStep) {
        auto lines = BreakIntoLines(text, (format.box.x / scale - 2 * format.outline) / format.size);
        const float fitted = ScaleToFit(lines, format);
        if (!best.empty() && fitted <= bestScale) continue;
        best = std::move(lines);
        bestScale = fitted;
    }
    return best;
}

/// The share of a line that lies left of the origin.
float ShareOnLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::string source, const TextFormat& wanted)
    : text(std::move(source)), format(wanted) {
    if (text.empty()) return;
    const std::u32string decoded = Utf8::Decode(text);
    const std::vector<TextLine> lines = LinesThatFit(decoded, format);
    fitScale = ScaleToFit(lines, format);

    const Vec2 size = NaturalSize(lines, format) * fitScale;
    const Vec2 pivot{ShareOnLeft(format.align), 0.5f};
    bounds = {-pivot * size, (1.0f - pivot) * size};

    // The capitals are centred, not the lines, so that a caption sits in the middle of its button.
    const float outline = format.outline * fitScale;
    float baseline = (kLinePitch * (lines.size() - 1) - Fonts::Shared().CapHeight()) / 2 * FontSize();
    for (const TextLine& line : lines) {
        const std::size_t after = line.letters.data() + line.letters.size() - decoded.data();
        const std::size_t next = decoded.find_first_not_of(U" \t\u3000", after);
        this->lines.push_back({std::u32string(line.letters), next == decoded.npos || decoded[next] == U'\n'});
        float pen = outline - (line.width * FontSize() + 2 * outline) * pivot.x;
        for (std::size_t index = 0; index < line.letters.size(); ++index) {
            if (!IsBlank(line.letters[index])) letters.push_back({line.letters[index], {pen, baseline}});
            pen += PenStep(line.letters, index) * FontSize();
        }
        baseline -= kLinePitch * FontSize();
    }
}

}  // namespace snackvolt
