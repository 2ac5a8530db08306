/*
 * Runs the game from its first frame and checks what the opening scenes show, when they hand over
 * and what they leave behind. The fixture owns the game and reaches into it for the engine and the
 * audio device. Game time passes as a test waits or runs frames, so a check holds for a particular
 * frame. Pictures are compared pixel by pixel at a small size.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/time/Timechk.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Renderer.h"
#include "platform/Image.h"
#include "platform/SilentAudio.h"
#include "screens/title/TitleScenes.h"
#include "screens/title/UI_Main.h"
#include "support/GameTest.h"

namespace snackvolt {
namespace {

// The two row pointers are the begin and end of a range, so the whole picture is copied into the
// vector before the image is destroyed.
std::vector<Pixel> Thumbnail() {
    const Image image = CaptureScreen({90, 160});
    return {image.Row(0), image.Row(image.Height())};
}

/// The game from its very first frame.
class Title : public testing::Test {
protected:
    // A timeout ends this helper alone, since ASSERT returns from the function it stands in.
    void RunUntilScene(const char* name) {
        ASSERT_TRUE(Player::WaitUntil([&] { return engine.SceneName() == name; }));
    }

    LogWatch& log = LogWatch::Current();
    // Must stay above the two references below, which are taken from it: members are initialised
    // in order of declaration.
    Game game{{}};
    Engine& engine = game.GetEngine();
    SilentAudio& audio = static_cast<SilentAudio&>(*engine.GetDevices().audio);
};

TEST_F(Title, TheIntroComesToRestOnThePictureThatTheLogoSceneHoldsForOneFrame) {
    Player::Wait(0.5);
    const auto early = Thumbnail();
    // 0.5 and 1.5 seconds make 2, so the second picture is taken just as the logo scene is due.
    Player::Wait(1.5);
    const auto atRest = Thumbnail();
    EXPECT_EQ(audio.TimesPlayed("intro_jingle"), 1);

    RunUntilScene(kLogoScene);
    EXPECT_NEAR(Time::RealNow(), 2, 0.1);
    const auto logo = Thumbnail();
    EXPECT_TRUE(atRest == logo);
    EXPECT_FALSE(early == logo);
    Player::RunFrames(1);
    EXPECT_EQ(engine.SceneName(), kMainScene);
}

TEST_F(Title, LoadsInSixStepsAndGoesStraightToTheNextStage) {
    struct Starter final : Component, StageStarter {
        void StopStage() override {}
        void StartGame(int stage) override { started = stage; }
        int started = 0;
    };
    RunUntilScene(kMainScene);
    Starter& starter = engine.SceneRoot().Add<Starter>();
    Port<StageStarter>::Connect(starter);
    EXPECT_NE(Timechk::FindInstance(), nullptr);

    // Six steps give truncated shares: 2 * 100 / 6 is 33, and 4 * 100 / 6 is 66 and not 67.
    const Label& percent = *UI_Main::Instance().Porcess_txt;
    std::vector<std::string> shown;
    // A text is noted when it differs from the last, and the cap of 20 frames ends the loop if the
    // label never goes.
    for (int frame = 0; percent.IsLive() && frame < 20; ++frame, Player::RunFrames(1))
        if (shown.empty() || shown.back() != percent.text) shown.push_back(percent.text);
    EXPECT_THAT(shown, testing::ElementsAre("16%", "33%", "50%", "66%", "83%", "100%"));

    Player::RunFrames(2);
    EXPECT_EQ(starter.started, 1);
    EXPECT_FALSE(UI_Main::Instance().Object().IsActive());
    EXPECT_EQ(Timechk::FindInstance(), nullptr);
    EXPECT_TRUE(audio.IsPlaying("intro_bgm"));
}

TEST_F(Title, ShrinksItsNameInAWindowWiderThanTwoToThree) {
    // 1000 by 1500 is exactly two to three and keeps the full size; 1000 by 1490 is just wider and
    // gets 0.8.
    for (const auto& [height, scale] : {std::pair{1500.0f, 1.0f}, {1490.0f, 0.8f}}) {
        engine.GetScreen().windowSize = {1000, height};
        engine.LoadScene(kLogoScene);
        Player::RunFrames(1);
        EXPECT_EQ(engine.SceneRoot().FindChild("Top_Anchor")->localScale.x, scale);
    }
}

}  // namespace
}  // namespace snackvolt
