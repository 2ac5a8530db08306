/*
 * Drives the daily scratch card from launch to payment: the card opens, is rubbed clear with
 * drags, pays coins or dollars, and gives way to the goal popup. Rubbing counts only after
 * claimSelected has been tapped, so the tests tap that first. The last test covers the rule that
 * decides from the stored day whether the card opens at all.
 */
#include "RewardsTest.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/ScratchSurface.h"
#include "platform/Clock.h"
#include "rewards/scratch/ScratchManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace snackvolt {
namespace {

using namespace testing;

class ScratchCardTest : public RewardsTest {
protected:
    ScratchCardTest() { keepsScratchCard = true; }

    static ScratchManager& Card() { return ScratchManager::Instance(); }
    /// A stroke across the cover, at a height over its middle.
    static void Rub(float height) {
        const Vec2 middle = Vec2{Card().card->Object().Position()} + Vec2{0, height};
        Player::Drag(middle - Vec2{225, 0}, middle + Vec2{225, 0}, 6);
    }
    // The strokes lie 70 apart, from 100 down to -110, and together clear the whole cover.
    static void RubItAll() {
        for (float height : {100, 30, -40, -110})
            Rub(height);
    }
};

TEST_F(ScratchCardTest, ANewPlayerMeetsTheCardThenTheGoalThenTheTutorial) {
    LaunchWith({}, 1);
    Player::Wait(10);
    // After ten seconds the card still waits for the player, and its own two buttons are the only
    // ones within reach.
    EXPECT_THAT(Player::Buttons(),
                UnorderedElementsAre("ScratchManager.claimSelected", "ScratchManager.closeDailyReward"));
    Player::Tap("ScratchManager.claimSelected");
    Rub(100);
    Rub(30);
    Player::Wait(1);
    // Two of the four strokes are not enough to reveal the prize, so nothing has been paid.
    EXPECT_EQ(Coins(), 0);

    RubItAll();
    EXPECT_EQ(Card().card->ErasedFraction(), 1);
    Player::TapWhenReady("MissionPop.Click_MissionPop");
    EXPECT_EQ(Coins(), 100);
    // The 100 just paid raises the next reward by a tenth, to 110.
    EXPECT_EQ(Data().cashReward.Get(), 110);
    EXPECT_EQ(Data().drDay.Get(), 1);
    EXPECT_TRUE(Player::WaitUntil([] { return TutorialManager::Instance().isTutorial; }));
}

TEST_F(ScratchCardTest, ItPaysWhatItShowedEvenIfClosedAtOnce) {
    for (const bool isCashMode : {false, true}) {
        cashMode = isCashMode;
        LaunchWith({{"DrDay", 3}});
        EXPECT_THAT(Player::Texts(), Contains(cashMode ? "$8.50 USD" : "100"));
        EXPECT_EQ(Card().caption->text, "Scratch to reveal your prize!");
        // The list counts from zero: with DrDay at 3, items 0 to 2 are behind the player and item
        // 3 is the one being played for.
        EXPECT_TRUE(Card().items[2].tick->IsActive());
        EXPECT_FALSE(Card().items[3].tick->IsActive());
        // Cash mode comes on after the card has shown its prize. In the first round the card must
        // still pay the 100 coins it promised.
        GlobalDataHandler::setPayPalActive(true);
        Player::Tap("ScratchManager.claimSelected");
        // Rubs on downwards, 70 at a time, and stops as soon as the card reports itself finished.
        for (float height = 100; Card().isActive; height -= 70)
            Rub(height);
        EXPECT_EQ(Card().caption->text, cashMode ? "You won $8.50!" : "You won 100 coins!");
        // Closed before the payment has had time to run, and the prize must still arrive.
        Back();
        Player::Wait(2);
        EXPECT_EQ(Coins(), cashMode ? 0 : 100);
        EXPECT_EQ(Dollars(), cashMode ? 8.5f : 0);
    }
}

TEST_F(ScratchCardTest, ClosingItGivesUpTheDay) {
    LaunchWith();
    Back();
    Player::Wait(1);
    EXPECT_FALSE(Rewards().IsAnyScreenOpen());
    EXPECT_THAT(OpenPopups(), ElementsAre(PopupType::Mission));
    // A second launch on the same day must not bring the card back, although nothing was won.
    Relaunch();
    EXPECT_FALSE(Rewards().IsAnyScreenOpen());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ScratchCardTest, ItOpensAtTheFirstStartOfADayAndNeverForADayNotedAhead) {
    // The clock is set to the morning of the day in the first row. An earlier day opens the card;
    // the same day or a later one does not. Text that is no date counts as no note and opens it
    // too.
    const struct {
        const char* stored;
        bool opens;
    } cases[] = {{"2025/06/02 00:00:00", false},
                 {"2025/06/01 00:00:00", true},
                 {"2024/12/31 00:00:00", true},
                 {"2024/06/02 00:00:00", true},
                 // Noted while the clock was ahead.
                 {"2025/06/03 00:00:00", false},
                 {"2025/07/01 00:00:00", false},
                 {"2026/01/01 00:00:00", false},
                 {"soon", true}};
    for (const auto& [stored, opens] : cases) {
        SCOPED_TRACE(stored);
        LaunchAt(3, [stored = stored](Devices& devices) {
            // The clock is moved by a difference, so the distance from its present time to the
            // wanted one is worked out first.
            devices.clock->Advance(DateTime::FromCivil(2025, 6, 2, 9).SecondsSince(devices.clock->Now()));
            devices.prefs->SetString("DailyReward", stored);
        });
        EXPECT_EQ(Rewards().IsAnyScreenOpen(), opens);
        // The launch writes the present day whatever was stored, so a day noted ahead is corrected
        // at once.
        EXPECT_EQ(GetDevices().prefs->GetString("DailyReward"), "2025/06/02 00:00:00");
    }
}

}  // namespace
}  // namespace snackvolt
