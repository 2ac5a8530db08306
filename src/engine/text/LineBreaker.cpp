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
/// Chinese and Japanese numerals, which stay with the counter or word that follows them.
constexpr std::u32string_view kNumerals = U"〇一二三四五六七八九十百千万萬兩两幾几";
/// Where a clause of Chinese or Japanese ends; a line that must break had better break after one.
constexpr std::u32string_view kClauseEnds = U"、。，！？；：」』）";
/// How full a line must be before it may end at a clause rather than at its last chance.
constexpr float kClauseShare = 0.5f;
/// How closely the evenest width is sought, as halvings of the full width.
constexpr int kEvenningSteps = 14;

bool IsAmong(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

bool IsKatakana(char32_t letter) {
    return (letter >= 0x30a1 && letter <= 0x30fa) || letter == 0x30fc;
}

/// A number, Latin letters or katakana joined to the letter that follows, as in 3つ, 5×5マス, L字, 三個 or
/// ブースター, make one word.
bool BindsToNext(char32_t last, char32_t next) {
    const bool number =
        (last >= U'0' && last <= U'9') || (last >= U'０' && last <= U'９') || IsAmong(last, kNumerals);
    const bool latin = (last >= U'A' && last <= U'Z') || (last >= U'a' && last <= U'z');
    return ((number || latin) && IsWrittenWithoutSpaces(next)) || (IsKatakana(last) && IsKatakana(next));
}

/// Whether a line may start at `index`. The spaces before it are looked past, because French sets its
/// punctuation off with one.
bool CanBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t next = text[index];
    const std::size_t lastIndex = text.find_last_not_of(kBreakingSpaces, index - 1);
    if (lastIndex == text.npos || IsBlank(next)) return false;

    const char32_t last = text[lastIndex];
    if (IsAmong(next, kNeverFirst) || IsAmong(last, kNeverLast)) return false;
    if (lastIndex + 1 == index && BindsToNext(last, next)) return false;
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

/// Fills each line as far as `width` allows. With `atClauses`, a line that is at least half full when it
/// reaches the end of a clause of Chinese or Japanese ends there.
void BreakParagraph(std::u32string_view text, float width, bool atClauses, std::vector<TextLine>& lines) {
    std::size_t lastBreak = 0;
    std::size_t clauseBreak = 0;
    float pen = 0;
    for (std::size_t index = 0; index < text.size();) {
        if (index > 0 && CanBreakBefore(text, index)) {
            lastBreak = index;
            if (atClauses && IsAmong(text[index - 1], kClauseEnds) && pen >= kClauseShare * width)
                clauseBreak = index;
        }
        pen += PenStep(text, index);
        if (pen <= width || lastBreak == 0 || IsBlank(text[index])) {
            ++index;
            continue;
        }
        const std::size_t end = clauseBreak > 0 ? clauseBreak : lastBreak;
        lines.push_back(Measured(text.substr(0, text.find_last_not_of(kBreakingSpaces, end - 1) + 1)));
        text.remove_prefix(end);
        index = lastBreak = clauseBreak = 0;
        pen = 0;
    }
    lines.push_back(Measured(text));
}

/// Breaks at the narrowest width that gives no more than `count` lines, so that they come out even.
std::vector<TextLine> Evened(std::u32string_view text, float width, bool atClauses, std::size_t count) {
    float tooNarrow = 0;
    float wideEnough = width;
    std::vector<TextLine> lines;
    for (int step = 0; step < kEvenningSteps; ++step) {
        const float middle = (tooNarrow + wideEnough) / 2;
        lines.clear();
        BreakParagraph(text, middle, atClauses, lines);
        (lines.size() > count ? tooNarrow : wideEnough) = middle;
    }
    lines.clear();
    BreakParagraph(text, wideEnough, atClauses, lines);
    return lines;
}

/// How many lines but the last end a clause.
std::size_t ClauseEndsOf(const std::vector<TextLine>& lines) {
    return std::count_if(lines.begin(), lines.end() - 1, [](const TextLine& line) {
        return !line.letters.empty() && IsAmong(line.letters.back(), kClauseEnds);
    });
}

// A paragraph keeps as many lines as it needs at its full width, but takes the narrowest width that still
// gives it no more, so that its lines come out even and no word is left alone on the last. Chinese and
// Japanese lines end at clauses instead where that costs no extra line and leaves the last line half full.
void BreakEvenly(std::u32string_view text, float width, std::vector<TextLine>& lines) {
    std::vector<TextLine> greedy;
    BreakParagraph(text, width, false, greedy);
    if (greedy.size() > 1) {
        const std::size_t count = greedy.size();
        const auto fair = [count](const std::vector<TextLine>& trial) {
            const float widest = std::ranges::max(trial, {}, &TextLine::width).width;
            return trial.size() == count && 2 * trial.back().width >= widest;
        };
        std::vector<TextLine> clauses;
        BreakParagraph(text, width, true, clauses);
        const std::size_t clauseEnds = ClauseEndsOf(clauses);
        if (clauseEnds > 0 && fair(clauses)) {
            // Evening out may move the breaks off their clauses.
            std::vector<TextLine> even = Evened(text, width, true, count);
            greedy = fair(even) && ClauseEndsOf(even) >= clauseEnds ? std::move(even) : std::move(clauses);
        } else {
            greedy = Evened(text, width, false, count);
        }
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

bool IsWrittenWithoutSpaces(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xf900 && letter <= 0xffef);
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
