// What the stage's art shows, judged on the screen as it is drawn.

#include "StageScreenTest.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/effects/GravityDisplayer.h"
#include "platform/Image.h"
#include "screens/hud/GoalItem.h"

namespace snackvolt {
namespace {

/// The colour of a bomb's count while it is far from 0.
constexpr Pixel kCounterInk{0x4a, 0x24, 0x08, 255};

int Difference(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class BoardArtTest : public StageScreenTest {
protected:
    static Image Screenshot() { return CaptureScreen(kDesignSize); }
    /// The pixel that shows a point of the game field.
    static glm::ivec2 PixelOf(Vec2 fieldPoint) {
        const Vec2 world = Match().GameField->Position() + Vec3{fieldPoint, 0};
        const Vec2 pixel = Screen{}.ToPixels(GameManager::Instance().MatchCamera->ToScreen(world));
        return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
    }
};

// The ripple runs down to the bottom row, whose arrows slide on towards the frame while a bomb's counter
// stays on top of them.
TEST_F(BoardArtTest, GravityArrowsLieUnderTheCountersAndWithinTheBoard) {
    Picture picture(MatchDefine::MaxY - 1, ".");
    picture.push_back(". . . . R:TimeBomb");
    Start(StageFrom(picture));
    Player::Wait(2);  // The first ripple is over, and the hint is yet to come.
    const Board& bombCell = At({4, 8});
    Label& counter = *bombCell.m_Item->Object().FindInChildren<Label>();
    const Image before = Screenshot();
    counter.SetEnabled(false);
    const Image bare = Screenshot();
    counter.SetEnabled(true);

    // Where the counter's digits are drawn solid, and the strip below the bottom row's cells.
    std::vector<glm::ivec2> digits;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            const bool solid = Difference(before.At(x, y), kCounterInk) < 12;
            if (solid && Difference(before.At(x, y), bare.At(x, y)) > 300) digits.emplace_back(x, y);
        }
    }
    ASSERT_GT(digits.size(), 20u);
    const float edge = bombCell.GetLocalPos().y - MatchDefine::BoardHeight / 2;
    const glm::ivec2 stripFrom = PixelOf({At({0, 8}).GetLocalPos().x, edge});
    const glm::ivec2 stripTo = PixelOf({At({8, 8}).GetLocalPos().x, edge - MatchDefine::BoardHeight / 2});

    Match().ShowGravity();
    int arrowSeen = 0;
    int digitsCovered = 0;
    int spilled = 0;
    for (int frame = 0; frame < 38; ++frame) {
        Player::RunFrames(3);
        const Image now = Screenshot();
        const glm::ivec2 centre = PixelOf(bombCell.GetLocalPos());
        arrowSeen = std::max(arrowSeen,
                             Difference(now.At(centre.x, centre.y + 25), before.At(centre.x, centre.y + 25)));
        for (const glm::ivec2 pixel : digits)
            digitsCovered += Difference(now.At(pixel.x, pixel.y), before.At(pixel.x, pixel.y)) > 24;
        for (int y = stripFrom.y + 1; y < stripTo.y; ++y) {
            for (int x = stripFrom.x; x < stripTo.x; ++x)
                spilled += Difference(now.At(x, y), before.At(x, y)) > 24;
        }
    }
    EXPECT_GT(arrowSeen, 24) << "the arrows show";
    EXPECT_EQ(digitsCovered, 0);
    EXPECT_EQ(spilled, 0);
}

// Every goal icon stands out from the cream goal panel at the smallest window: at least half of its outline
// differs clearly from the panel behind it.
TEST_F(BoardArtTest, EveryGoalIconReadsOnTheGoalPanelAtTheSmallestWindow) {
    constexpr Vec2 kSmallWindow{405, 720};
    Start(StageFrom({}));
    const GoalItem& slot = *Hud().m_ListGoalItem[0];
    for (int number = 1; number <= 40; ++number) {
        const auto kind = static_cast<MissionKind>(number);
        if (GoalItem::GetMissionIcon(kind).empty()) continue;
        SCOPED_TRACE(GoalItem::GetMissionIcon(kind));
        Hud().MissionInit({MissionInfo{.kind = kind, .count = 5}}, /*isScoreMission=*/false);
        slot.m_Label->SetEnabled(false);
        const Image shown = CaptureScreen(kSmallWindow);
        slot.m_Sprite->SetEnabled(false);
        const Image panel = CaptureScreen(kSmallWindow);
        slot.m_Sprite->SetEnabled(true);
        slot.m_Label->SetEnabled(true);

        // What the icon covers, leaving out the faint edge of a glow, and of that the rim two pixels deep.
        const auto covers = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < shown.Width() && y < shown.Height() &&
                   Difference(shown.At(x, y), panel.At(x, y)) > 48;
        };
        int rim = 0;
        int clearRim = 0;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                bool edge = false;
                for (int step = 1; step <= 2; ++step) {
                    edge = edge || !covers(x - step, y) || !covers(x + step, y) || !covers(x, y - step) ||
                           !covers(x, y + step);
                }
                if (!covers(x, y) || !edge) continue;
                ++rim;
                clearRim += Difference(shown.At(x, y), panel.At(x, y)) > 120;
            }
        }
        ASSERT_GT(rim, 40);
        EXPECT_GE(clearRim * 2, rim);
    }
}

}  // namespace
}  // namespace snackvolt
