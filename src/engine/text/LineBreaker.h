#pragma once

#include <string_view>
#include <vector>

namespace snackvolt {

/// One line of a text. Its width is a share of the font size.
struct TextLine {
    std::u32string_view letters;
    float width = 0;
};

/// Breaks a text at its line feeds, and wherever else a line would be wider than `width`: at a space, after a
/// hyphen, or between Chinese or Japanese letters, but not inside a number and its counter or a katakana
/// word. A word is never split, so a line may still be too wide. The lines of a paragraph are made as even as
/// its number of lines allows, and Chinese and Japanese ones end at a clause where that costs no extra line.
std::vector<TextLine> BreakIntoLines(std::u32string_view text, float width);

/// Chinese, Japanese and their punctuation, which break between any two letters.
bool IsWrittenWithoutSpaces(char32_t letter);
/// A space of any kind, which takes room but isn't drawn.
bool IsBlank(char32_t letter);
/// How far the pen moves from the letter at `index` to the next one, as a share of the font size.
float PenStep(std::u32string_view letters, std::size_t index);

}  // namespace snackvolt
