/*
 * Tries small screen components, one object at a time. The first three tests build their objects
 * under a bare engine's root, while the last two launch the whole game because they need its
 * manager or its devices.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/ScrollView.h"
#include "harness/Player.h"
#include "platform/Files.h"
#include "screens/helpers/AddUITextList.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/helpers/FitController.h"
#include "screens/helpers/ScreenCapture.h"
#include "screens/helpers/spriteAlpha.h"
#include "screens/kit/Kit.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace snackvolt {

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ARootFitsTheHeightOnlyInAListedShape) {
    engine.GetScreen().windowSize = {1200, 1600};
    GameObject& listed = Root().AddChild("Listed");
    GameObject& other = Root().AddChild("Other");
    // 1200 by 1600 is 3 to 4, which the first list holds. The second has 4 to 3, and since the
    // order of the sides counts, it falls back to the width.
    EXPECT_EQ(listed.Add<FitController>(std::vector<Vec2>{{9, 16}, {3, 4}}).FittedSide(),
              FitController::Side::Height);
    EXPECT_EQ(other.Add<FitController>(std::vector<Vec2>{{4, 3}}).FittedSide(), FitController::Side::Width);

    const float pixelsPerUnit = engine.GetScreen().PixelsPerUnit();
    // Design size times scale times pixels per unit must give the window's side exactly on the
    // fitted axis.
    EXPECT_FLOAT_EQ(kDesignSize.y * listed.localScale.y * pixelsPerUnit, 1600);
    EXPECT_FLOAT_EQ(kDesignSize.x * other.localScale.x * pixelsPerUnit, 1200);
}

TEST_F(HelpersTest, ATextListGrowsEachTimeItIsShown) {
    GameObject& page = Root().AddInactiveChild("Page");
    ScrollView& list = AddScrollView(page, {}, {300, 100});
    Label& label = AddLabel(list.Content(), "Terms", Kit::kBody);
    page.Add<AddUITextList>(list, label);
    // Two showings with a hiding between them leave two lines, so hiding adds nothing.
    for (bool shown : {true, false, true})
        page.SetActive(shown);
    EXPECT_EQ(label.text, "Terms\nTerms");
}

TEST_F(HelpersTest, AFadeInStaysUnseenForItsFirstHalf) {
    GameObject& object = Root().AddChild("Fading");
    object.Add<spriteAlpha>();
    Player::RunFrames(5);
    EXPECT_EQ(object.opacity, 0);
    // Five and eight make thirteen frames, by which the fade has to be complete.
    Player::RunFrames(8);
    EXPECT_EQ(object.opacity, 1);
}

using GameHelpersTest = GameTest;

TEST_F(GameHelpersTest, AButtonCallsForAttentionUntilTheSpecialNoticeWasSeen) {
    Launch();
    for (bool seen : {false, true}) {
        GameManager::Instance().m_specialPopchk = seen;
        GameObject& object = Engine::Current().SceneRoot().AddInactiveChild("Icon");
        ButtonAniManager& button = ButtonAniManager::AddTo(object);
        button.button_pop = true;
        // Activated last, so the flag and the notice state are both in place when the button
        // wakes. Pop needs the notice unseen and gives way to Idle within two seconds.
        object.SetActive(true);
        Player::RunFrames(2);
        EXPECT_EQ(button.GetAnimator().StateName(), seen ? "Idle" : "Pop");
        Player::Wait(2);
        EXPECT_EQ(button.GetAnimator().StateName(), "Idle");
    }
}

TEST_F(GameHelpersTest, ACaptureIsSavedUnderTheTimeOfDay) {
    const TemporaryFolder folder;
    // Has to be set before Launch, which starts the game with these options.
    options.devices.dataFolder = folder.Path();
    Launch();
    auto& capture = Engine::Current().SceneRoot().Add<ScreenCapture>();
    capture.StartRoutine(capture.screenCapture2());
    Player::RunFrames(1);
    // A missing file reads as an empty string, so it fails the match on the PNG signature instead
    // of throwing.
    EXPECT_THAT(Files::Read(folder / "ScreenShot/capture_2025-06-02_14-00-00.png").value_or(""),
                testing::StartsWith("\x89PNG"));
    // Ends the game while the folder, a local of this test, still exists.
    Close();
}

}  // namespace

}  // namespace snackvolt
