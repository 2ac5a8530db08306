/*
 * Checks text from decoding and line breaking to the finished picture. The drawing tests change
 * one label and measure its inked area or single pixels, so they depend on layout, glyphs and
 * renderer together. Line breaking, kerning, outline growth and UTF-8 are also tested directly,
 * without drawing. Letters that no font has are collected in the fixture's log, and the tests that
 * cause them take them out again.
 */
#include <gmock/gmock.h>

#include "PictureTest.h"
#include "engine/text/LabelAudit.h"
#include "engine/text/LineBreaker.h"
#include "platform/Fonts.h"
#include "platform/GlyphBitmap.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = PictureTest;

TEST_F(TextTest, CapitalsAreCentredInHeightAndTheOutlineReachesRoundThem) {
    Label& label = AddLabel(Root(), "HH", {.size = 60, .outlineColor = Color::Hex(0xff0000)});
    // The outline colour is set but no width yet, so this measures the bare letters that the later
    // numbers build on.
    const Rect plain = Inked();
    EXPECT_NEAR(Length(plain.Centre()), 0, 1);

    label.outline = 8;
    label.shadow = 5;
    const Rect outlined = Inked();
    EXPECT_NEAR(outlined.max.x, plain.max.x + 8, 1);
    EXPECT_NEAR(outlined.max.y, plain.max.y + 8, 1);
    // The outline adds 8 on each side, and the shadow falls 5 further down, hence 8 + 5 = 13 below
    // but only 8 above.
    EXPECT_NEAR(outlined.min.y, plain.min.y - 13, 1);
    // Four units past the letters lie within the outline of 8; five units inside their edge lie in
    // the stem of the H.
    EXPECT_EQ(At({plain.max.x + 4, 0}), kRedPixel);
    EXPECT_EQ(At({plain.max.x - 5, 0}), kWhitePixel);
    EXPECT_EQ(At(outlined.max - 2.0f), kBlackPixel) << "the corner is round";

    label.align = TextAlign::Left;
    // The ink, outline included, now begins at the label's own position instead of being centred
    // on it.
    EXPECT_NEAR(Inked().min.x, 2, 3);
    label.align = TextAlign::Right;
    EXPECT_NEAR(Inked().max.x, -2, 3);
}

TEST_F(TextTest, TextShrinksUntilItFitsItsBox) {
    const struct {
        const char* text;
        bool wrap;
        // A lower bound for the scale, so that text shrunk far more than it needs fails too.
        float leastScale;
    } kCases[] = {
        {"Spezialteile kombinieren", false, 0.3f},
        {"One\nTwo\nThree\nFour", false, 0.5f},
        {"Kombiniere drei gleiche Snacks, um sie zu entfernen", true, 0.5f},
        {"Donaudampfschifffahrt", true, 0.3f},
        {"同じ色のおやつを3つそろえて消しましょう。", true, 0.5f},
    };
    constexpr Vec2 kBox{140, 90};
    Label& label = AddLabel(Root(), "", {.size = 36, .outline = 3, .outlineColor = kWhite}, {}, kBox);
    // One label serves all the cases, so it also has to notice each change of text and wrapping.
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.text);
        label.text = one.text;
        label.wrap = one.wrap;
        EXPECT_LT(label.FitScale(), 1);
        EXPECT_GT(label.FitScale(), one.leastScale);
        EXPECT_LE(Inked().Size().x, kBox.x + 2);
        EXPECT_LE(Inked().Size().y, kBox.y + 6);
    }
    label.text = "Go";
    // Short text must return to full size and not keep the scale of the case before.
    EXPECT_EQ(label.FitScale(), 1);
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
    const struct {
        const char* text;
        // In units of the letter size, where a full-width character takes about 1: the five of
        // 消除三个， don't fit into 4.1. A width of 0.1 forces a break wherever one is allowed.
        float width;
        const char* lines;
    } kCases[] = {
        {"aa bb  cc", 0.1f, "aa|bb|cc|"},
        {"aa bb cc", 2.5f, "aa|bb cc|"},
        {"a\n\nb", 9, "a||b|"},
        {"Extra-Zug -5", 0.1f, "Extra-|Zug|-5|"},
        {"« Bravo ! » oui", 0.1f, "« Bravo ! »|oui|"},
        {"消除三个，得分。", 4.1f, "消除|三个，|得分。|"},
        {"あ「いっ」100個", 0.1f, "あ|「いっ」|100個|"},
        {"交換相鄰的點心，讓三個同色點心連成一線。", 13, "交換相鄰的點心，|讓三個同色點心連成一線。|"},
        {"四個連線會變成條紋點心，可消除整行或整列。", 13.2f, "四個連線會變成條紋點心，|可消除整行或整列。|"},
        {"スペシャルパックが登場！", 5, "スペシャルパック|が登場！|"},
        {"L字にそろえて5×5マス", 3, "L字に|そろ|えて|5×5マス|"},
        {"今日はコンテスト！このスコアをめざそう。スペシャルおやつや連鎖で高得点だよ。", 19,
         "今日はコンテスト！このスコア|をめざそう。スペシャルおやつ|や連鎖で高得点だよ。|"},
        {"いま見られる動画はありません。", 14.1f, "いま見られる動画|はありません。|"},
        {"Tap a tile to blast its row and column!", 10, "Tap a tile to blast|its row and column!|"},
    };
    for (const auto& one : kCases) {
        const std::u32string text = Utf8::Decode(one.text);
        std::string lines;
        // Each line ends in a bar, so an empty line shows up as two bars in a row.
        for (const TextLine& line : BreakIntoLines(text, one.width))
            lines += Utf8::Encode(line.letters) + "|";
        EXPECT_EQ(lines, one.lines);
    }
}

TEST_F(TextTest, PairsAreKerned) {
    EXPECT_LT(Fonts::Shared().Kerning(U'A', U'V'), -0.01f);
    // A pair of straight stems needs no correction, which shows that the value above belongs to A
    // and V and isn't a general offset.
    EXPECT_NEAR(Fonts::Shared().Kerning(U'H', U'H'), 0, 0.005f);
}

TEST_F(TextTest, TheFallbackFontDrawsChineseAndALetterThatNoFontHasIsReported) {
    Label& label = AddLabel(Root(), "一", {.size = 100});
    // The character is a single flat stroke, so a box or blank drawn in its place would fail this
    // ratio.
    EXPECT_GT(Inked().Size().x, 5 * Inked().Size().y);
    EXPECT_THAT(log.TakeMissing(), testing::IsEmpty());

    label.text = "\U0001F369";
    // Drawn only for its effect: the missing letter is logged while the frame is made.
    Picture();
    EXPECT_THAT(log.TakeMissing(), testing::Contains(HasSubstr("U+1F369")));
}

TEST_F(TextTest, TextStaysWholeWhenTheGlyphAtlasOverflows) {
    AddLabel(Root(), "Score", {.size = 40});
    // Must be a copy, because Picture returns a reference to the canvas that the next frame draws
    // over.
    const Image before = Picture();

    // Behind a shade, and so large and so many that one frame needs more than the first atlas holds.
    GameObject& flood = Root().AddChild("Flood", {}, 1);
    // Consecutive code points give 24 different glyphs, so none can share a place in the atlas.
    for (char32_t letter = U'一'; letter < U'一' + 24; ++letter)
        AddLabel(flood, Utf8::Encode({&letter, 1}), {.size = 250});
    AddShade(flood, kBlack);
    // The shade hides the flood, so any difference comes from "Score" losing its glyphs when the
    // atlas overflowed.
    EXPECT_TRUE(Picture() == before);
}

TEST_F(TextTest, TheAuditNamesOnlyLabelsThatLookWrong) {
    AddLabel(Root(), "Fine", {}, {}, {100, 40});
    AddLabel(Root(), "Far too long for this", {}, {}, {60, 40});
    AddLabel(Root(), "Edge", {}, {90, 0});
    AddLabel(Root(), "\U0001F369", {});
    // Wholly outside the area, unlike "Edge", which crosses the border at x = 100. Neither this
    // label nor the transparent one below may be named.
    AddLabel(Root(), "Away", {}, {900, 0});
    AddLabel(Root(), "Unseen", {}, {90, 0}).Object().opacity = 0;
    AddLabel(Root(), "Go on, then", {.size = 20, .wrap = true}, {0, -80}, {120, 0});
    AddLabel(Root(), "Go on Donaudampfschiff", {.size = 20, .wrap = true}, {0, 80}, {120, 0});
    AddLabel(Root(), "あいう えお かき", {.size = 20, .wrap = true}, {-200, 0}, {50, 0});
    EXPECT_THAT(AuditLabels(),
                ElementsAre(HasSubstr("for this\" shrinks"), HasSubstr("Edge\" sticks out"),
                            HasSubstr("no font has"), HasSubstr("Donaudampfschiff\" leaves a word alone")));
    // Takes out the letter that this test leaves unmatched on purpose.
    log.TakeMissing();
}

// Radii on both sides of the widths at which the outline is stamped in steps.
TEST(GlyphBitmapTest, AnOutlineGrowsADotIntoARoundDisc) {
    for (const float radius : {0.5f, 3.25f, 7.0f, 7.5f, 8.25f, 15.5f, 20.0f}) {
        SCOPED_TRACE(radius);
        const GlyphBitmap grown = GlyphBitmap{1, 1, 5, 7, {255}}.Grown(radius);
        // A radius of 3.25 reaches 4 pixels, which gives a bitmap of 9 x 9 with the dot at (4, 4).
        // Left drops from 5 to 1 and top, which counts upwards, rises from 7 to 11.
        const int reach = static_cast<int>(std::ceil(radius));
        ASSERT_EQ(grown.width, 1 + 2 * reach);
        ASSERT_EQ(grown.height, 1 + 2 * reach);
        EXPECT_EQ(grown.left, 5 - reach);
        EXPECT_EQ(grown.top, 7 + reach);
        const int last = 2 * reach;
        for (int y = 0; y <= last; ++y) {
            for (int x = 0; x <= last; ++x) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                const int covered = grown.At(x, y);
                // A round disc equals its mirror images and its transpose, so these three checks
                // catch a pass that treats rows and columns differently.
                EXPECT_EQ(covered, grown.At(last - x, y));
                EXPECT_EQ(covered, grown.At(x, last - y));
                EXPECT_EQ(covered, grown.At(y, x));
                const float distance = std::hypot(x - reach, y - reach);
                // The edge may be soft for one pixel either way: at radius 3.25, coverage is full
                // up to 2.25 and gone from 4.25.
                if (distance <= radius - 1) {
                    EXPECT_EQ(covered, 255);
                } else if (distance >= radius + 1) {
                    EXPECT_EQ(covered, 0);
                } else {
                    EXPECT_GT(covered, 0) << "the soft edge";
                }
            }
        }
    }
}

TEST(Utf8Test, MalformedBytesBecomeReplacementsAndTheRestSurvives) {
    EXPECT_EQ(Utf8::Decode("aé語\U0001F369"), U"aé語\U0001F369");
    EXPECT_EQ(Utf8::Encode(U"aé語\U0001F369"), "aé語\U0001F369");
    // Each bad sequence yields one replacement, however many bytes it has. The x after it must
    // survive, even where a cut-off sequence was still waiting for another byte, and the second
    // copy tests the end of the input.
    for (const std::string bad : {"\x80", "\xe8\xaa", "\xc0\xaf", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf", "\xff"})
        EXPECT_EQ(Utf8::Decode(bad + "x" + bad), U"\ufffdx\ufffd");
}

}  // namespace
}  // namespace snackvolt
