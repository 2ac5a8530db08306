#include "engine/text/LineBreaker.h"

#include <algorithm>

#include "platform/Fonts.h"

namespace snackvolt {
namespace {

constexpr std::u32string_view kBreakingSpaces = U" \t\u3000";
constexpr std::u32string_view kFixedSpaces = U"\u00a0\u202f";
constexpr char32_t kWideSpace = U'\u3000';
constexpr std::u32string_view kNeverFirst =
    U"!?.,:;)]%»…、。，．：；！？）」』】〉》・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([«（「『【〈《";
/// How closely the evenest width is sought, as halvings of the full width.
constexpr int kEvenningSteps = 14;

bool IsAmong(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

/// Chinese and Japanese, with their punctuation.
bool IsWrittenWithoutSpaces(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xf900 && letter <= 0xffef);
}

/// Whether a line may start at `index`. The spaces before it are looked past, because French sets its
/// punctuation off with one.
bool CanBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t next = text[index];
    const std::size_t lastIndex = text.find_last_not_of(kBreakingSpaces, index - 1);
    if (lastIndex == text.npos || IsBlank(next)) return false;

    const char32_t last = text[lastIndex];
    if (IsAmong(next, kNeverFirst) || IsAmong(last, kNeverLast)) return false;
    const bool afterHyphen = last == U'-' && lastIndex > 0 && !IsBlank(text[lastIndex - 1]);
    return lastIndex + 1 < index || afterHyphen || IsWrittenWithoutSpaces(last) ||
           IsWrittenWithoutSpaces(next);
}

TextLine Measured(std::u32string_view letters) {
    TextLine line{letters};
    for (std::size_t index = 0; index < letters.size(); ++index)
        line.width += PenStep(letters, index);
    return line;
}

void BreakParagraph(std::u32string_view text, float width, std::vector<TextLine>& lines) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t index = 0; index < text.size();) {
        if (index > 0 && CanBreakBefore(text, index)) lastBreak = index;
        pen += PenStep(text, index);
        if (pen <= width || lastBreak == 0 || IsBlank(text[index])) {
            ++index;
            continue;
        }
        lines.push_back(Measured(text.substr(0, text.find_last_not_of(kBreakingSpaces, lastBreak - 1) + 1)));
        text.remove_prefix(lastBreak);
        index = lastBreak = 0;
        pen = 0;
    }
    lines.push_back(Measured(text));
}

// A paragraph keeps as many lines as it needs at its full width, but takes the narrowest width that still
// gives it no more, so that its lines come out even and no word is left alone on the last.
void BreakEvenly(std::u32string_view text, float width, std::vector<TextLine>& lines) {
    std::vector<TextLine> greedy;
    BreakParagraph(text, width, greedy);
    if (greedy.size() > 1) {
        float tooNarrow = 0;
        float wideEnough = width;
        for (int step = 0; step < kEvenningSteps; ++step) {
            const float middle = (tooNarrow + wideEnough) / 2;
            std::vector<TextLine> trial;
            BreakParagraph(text, middle, trial);
            (trial.size() > greedy.size() ? tooNarrow : wideEnough) = middle;
        }
        greedy.clear();
        BreakParagraph(text, wideEnough, greedy);
    }
    lines.insert(lines.end(), greedy.begin(), greedy.end());
}

}  // namespace

std::vector<TextLine> BreakIntoLines(std::u32string_view text, float width) {
    std::vector<TextLine> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        BreakEvenly(text.substr(start, end - start), width, lines);
        start = end + 1;
    }
    return lines;
}

bool IsBlank(char32_t letter) {
    return letter <= U' ' || IsAmong(letter, kBreakingSpaces) || IsAmong(letter, kFixedSpaces);
}

float PenStep(std::u32string_view letters, std::size_t index) {
    Fonts& fonts = Fonts::Shared();
    const char32_t letter = letters[index];
    if (IsBlank(letter)) return letter == kWideSpace ? 1 : fonts.Advance(U' ');
    const bool endsWord = index + 1 == letters.size() || IsBlank(letters[index + 1]);
    return fonts.Advance(letter) + (endsWord ? 0 : fonts.Kerning(letter, letters[index + 1]));
}

}  // namespace snackvolt
