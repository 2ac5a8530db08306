// Drawing only what changed must leave every frame as a whole redraw would, through the real game.

#include "engine/graphics/Renderer.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "platform/SoftwareCanvas.h"
#include "support/GameTest.h"
#include "trials/RandomStage.h"

namespace snackvolt {
namespace {

class PartialRedrawTest : public GameTest {
protected:
    /// Runs frames, and checks each one that the partial renderer draws against a whole redraw of it.
    void Watch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Player::RunFrames(1);
            // A frame in which nothing was drawn has no new picture to compare, and it doesn't
            // advance m_Frame either.
            if (!partial.DrawFrame()) continue;
            whole.Resize(canvas.Size());
            // Makes the reference owe nothing to its own previous picture; otherwise both
            // renderers could share the same mistake.
            wholeRenderer.Invalidate();
            wholeRenderer.DrawFrame();
            ASSERT_TRUE(canvas.Picture() == whole.Picture()) << "frame " << m_Frame << " of " << m_Step;
            const long long pixels = partial.GetStatistics().pixelsDrawn;
            // Small means under a quarter of the canvas: 270 x 480 / 4 = 32400 pixels.
            if (pixels < canvas.Size().x * canvas.Size().y / 4) ++smallFrames;
            ++m_Frame;
        }
    }
    void Step(const char* name) {
        m_Step = name;
        m_Frame = 0;
    }

    // Each canvas is declared before the renderer that is built on it, and members are initialised
    // in this order.
    SoftwareCanvas canvas{{270, 480}};
    Renderer partial{canvas};
    SoftwareCanvas whole{{270, 480}};
    Renderer wholeRenderer{whole};
    int smallFrames = 0;

private:
    const char* m_Step = "";
    int m_Frame = 0;
};

TEST_F(PartialRedrawTest, EveryFrameIsAsAWholeRedrawWouldDrawIt) {
    keepsScratchCard = true;
    Launch();
    Step("the daily card over the first stage");
    ASSERT_NO_FATAL_FAILURE(Watch(60));
    Step("the card put away");
    Player::PutAwayRewardScreens();
    // A failed ASSERT inside Watch returns only from Watch, so this wrapper is what stops the
    // test.
    ASSERT_NO_FATAL_FAILURE(Watch(20));

    Step("swaps and what falls after them");
    Player::OpenStage(PlainStage());
    Bot bot{3};
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(Player::WaitUntil([] { return MatchManager::Instance().IsWaitingForMove(); }));
        bot.Move();
        ASSERT_NO_FATAL_FAILURE(Watch(70));
    }

    Step("the pause popup opening over the board");
    Player::TapWhenReady("UI_ThreeMatch.ButtonClick#3");
    ASSERT_NO_FATAL_FAILURE(Watch(40));
    Step("a window of another shape");
    canvas.Resize({400, 480});
    ASSERT_NO_FATAL_FAILURE(Watch(15));
    Step("the popup closing");
    Player::PressKey(Key::Back);
    ASSERT_NO_FATAL_FAILURE(Watch(40));
    // Up to 385 frames are watched. Without this check, a partial renderer that redrew everything
    // each time would pass.
    EXPECT_GT(smallFrames, 100);
}

}  // namespace
}  // namespace snackvolt
