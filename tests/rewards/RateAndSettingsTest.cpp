/*
 * Checks the rate box, which opens from the count of cleared levels and stores whether the player
 * has rated, and the settings panel, which switches sound and vibration. The effects are read
 * where they land: in the stored flag, the audio device's volume and the haptics service. Both
 * screens are looked up below the UIManager object, so a test has to launch the game before it
 * uses RateBox or Panel.
 */
#include "RewardsTest.h"
#include "core/kit/Caption.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "platform/AudioOutput.h"
#include "platform/Devices.h"
#include "rewards/rating/RateAppController.h"
#include "rewards/settings/SetingsController.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "services/Services.h"
#include "services/outside/Haptics.h"

namespace snackvolt {
namespace {

using namespace testing;

class RateAndSettingsTest : public RewardsTest {
protected:
    static RateAppController& RateBox() { return Find<RateAppController>(); }
    static SetingsController& Panel() { return Find<SetingsController>(); }
    static float Volume() { return Engine::Current().GetDevices().audio->MasterVolume(); }

    // Counts the stars by the sprite they show, so the tests compare what the player sees and not
    // only the stored rating.
    static int FullStars() {
        return static_cast<int>(std::ranges::count_if(
            RateBox().stars, [](const SpriteRenderer* star) { return star->sprite == Sprite{"ui_star"}; }));
    }
};

TEST_F(RateAndSettingsTest, TheLevelCounterOpensTheRateBoxAndOnlyRatingKeepsItAway) {
    LaunchWith();
    // LaunchWith stores the game as already rated. The flag has to be cleared before the counter
    // moves, or the new level count would not open the box.
    Data().isAppRated.Set(false);
    Data().levelCleared.Set(5);
    Player::Wait(1);
    ASSERT_TRUE(RateBox().Object().IsActive());
    EXPECT_EQ(FullStars(), 0);
    EXPECT_FALSE(Player::CanTap("RateAppController.rateClicked"));

    Player::Tap("RateAppController.starClicked#4");
    // A later choice replaces the earlier one and may lower it: #4 and then #3 leaves three full
    // stars.
    Player::Tap("RateAppController.starClicked#3");
    EXPECT_EQ(FullStars(), 3);
    EXPECT_EQ(RateBox().rating, 3);
    // Choosing stars alone stores nothing.
    EXPECT_FALSE(Data().isAppRated.Get());

    Player::Tap("RateAppController.rateClicked");
    Player::Wait(0.6);
    EXPECT_FALSE(RateBox().Object().IsActive());
    EXPECT_TRUE(Data().isAppRated.Get());
    // The counter moves on once more to show that a stored rating keeps the box closed.
    Data().levelCleared.Set(12);
    Player::Wait(1);
    EXPECT_FALSE(RateBox().Object().IsActive());
}

TEST_F(RateAndSettingsTest, TheRateBoxSaysItsThanksAtFullSizeInEveryLanguage) {
    LaunchWith();
    // Opened directly, since the level counter plays no part in this test.
    RateBox().Object().SetActive(true);
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        TableDataManager::Instance().LocalTextSetting(language);
        // The box is already open when the language changes, so its texts are refreshed by hand
        // before one of them is looked up.
        Kit::RefreshTexts(RateBox().Object());
        Player::Wait(0.1);
        const std::string thanks = LocalText(MapPopupText::kRateInfo);
        const auto labels = RateBox().Object().FindAllInChildren<Label>();
        const auto info = std::ranges::find(labels, thanks, &Label::text);
        // This has to stop the test, because the next line dereferences the iterator that was
        // found.
        ASSERT_NE(info, labels.end()) << language;
        // A scale of 1 means that the label did not have to shrink its text to fit.
        EXPECT_EQ((*info)->FitScale(), 1) << language;
    }
}

TEST_F(RateAndSettingsTest, ClosingTheRateBoxLeavesItToAskAgain) {
    LaunchWith();
    Data().isAppRated.Set(false);
    // The plus signs turn the two lambdas into plain function pointers. Without them each lambda
    // has a type of its own, and the list could not hold both.
    for (const auto close : {+[] { Player::Tap("RateAppController.closeBox"); }, +[] { Back(); }}) {
        RateBox().Object().SetActive(true);
        Player::Tap("RateAppController.starClicked#5");
        close();
        Player::Wait(0.6);
        EXPECT_FALSE(RateBox().Object().IsActive());
        EXPECT_FALSE(Data().isAppRated.Get());
        // It opens with no stars chosen.
        RateBox().Object().SetActive(true);
        EXPECT_EQ(FullStars(), 0);
        // The five stars of the visit before must not carry over: with none chosen, the rate
        // button is dead again.
        EXPECT_FALSE(RateBox().rateBtn->IsInteractable());
        // Leaves the box closed, so that the next round opens it afresh and tries the other way
        // out.
        RateBox().closeBox();
        Player::Wait(0.6);
    }
}

TEST_F(RateAndSettingsTest, TheSettingsSwitchSoundAndVibrationForThisLaunch) {
    StartPlaying();
    Enter("SetingsController.showSettings");
    ASSERT_TRUE(Panel().Object().IsActive());
    EXPECT_TRUE(Panel().IsSoundShownOn());
    EXPECT_TRUE(Panel().IsHapticShownOn());

    Player::Tap("SetingsController.toggleSound");
    Player::Tap("SetingsController.toggleHaptic");
    // The switches act at once, while the panel is still open.
    EXPECT_EQ(Volume(), 0);
    EXPECT_FALSE(Services::Instance().haptics.enabled);
    EXPECT_FALSE(Panel().IsSoundShownOn());
    EXPECT_FALSE(Panel().IsHapticShownOn());
    Back();
    Player::Wait(0.6);
    EXPECT_FALSE(Panel().Object().IsActive());
    EXPECT_TRUE(Match().IsWaitingForMove());

    // A rewarded video silences the game while it plays, and leaves it as silent as it was.
    Player::Tap("UIManager.videoBonus");
    Player::Wait(kAdSeconds);
    EXPECT_EQ(Volume(), 0);

    Enter("SetingsController.showSettings");
    // The panel has been closed and a video has played since the switch was used, and it must
    // still show the sound as off.
    EXPECT_FALSE(Panel().IsSoundShownOn());
    Player::Tap("SetingsController.toggleSound");
    EXPECT_EQ(Volume(), 1);
    Player::Tap("SetingsController.closeSettings#2");
    Player::Wait(0.6);
    EXPECT_FALSE(Panel().Object().IsActive());
}

TEST_F(RateAndSettingsTest, TheGearWaitsForTheBoardLikeTheOtherEntries) {
    StartPlaying();
    {
        // The hold lasts to the end of the block. The same tap is refused inside it and opens the
        // panel after it.
        const TurnHold turn = Match().HoldTurn();
        Enter("SetingsController.showSettings");
        EXPECT_FALSE(Panel().Object().IsActive());
    }
    Enter("SetingsController.showSettings");
    EXPECT_TRUE(Panel().Object().IsActive());
}

}  // namespace
}  // namespace snackvolt
