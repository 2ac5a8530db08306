/*
 * Converts between UTF-8 bytes and code points. Decode takes one letter after another off the
 * front of a view, and each step removes at least one byte, so it ends on whatever input; Encode
 * writes its input without checking it.
 */
#include "platform/Utf8.h"

#include <bit>

namespace snackvolt::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The smallest letter that needs 0, 1, 2 and 3 continuation bytes, and the first beyond Unicode.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000, 0x110000};

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeLetter(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    // For the bytes c3 a9 the length is 2, the mask 0x1f leaves 3, and 3 << 6 | 0x29 gives 0xe9.
    char32_t letter = text.front() & (0x7f >> length);
    text.remove_prefix(1);
    if (length == 0) return letter;
    if (length == 1 || length > 4) return kReplacement;

    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text, to be read as the start of the next
        // letter.
        if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = letter >= 0xd800 && letter <= 0xdfff;
    // The first test catches letters written with more bytes than they need, such as c0 80 for 0.
    return letter < kSmallest[length - 1] || letter >= kSmallest[4] || isSurrogate ? kReplacement : letter;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += TakeLetter(text);
    return letters;
}

std::string Encode(std::u32string_view letters) {
    constexpr unsigned kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t letter : letters) {
        int following = 0;
        while (following < 3 && letter >= kSmallest[following + 1])
            ++following;
        // 0x20ac needs two following bytes and becomes e2 82 ac.
        text += static_cast<char>(kLeadMarks[following] | letter >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3f));
    }
    return text;
}

}  // namespace snackvolt::Utf8
