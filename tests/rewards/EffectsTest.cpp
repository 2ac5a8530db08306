/*
 * Plays reward effects for set stretches of time and checks what they leave behind, after a table
 * of number abbreviations. The effects hang under the rewards object, and the tests judge them by
 * counting children and by reading active flags, label texts and saved values.
 */
#include "RewardsTest.h"
#include "engine/text/AbbrevationUtility.h"
#include "engine/widgets/Widgets.h"
#include "rewards/effects/MoveNote.h"
#include "rewards/effects/ScoreCounter.h"
#include "rewards/effects/Window_Confetti.h"
#include "rewards/offers/BonusController.h"

namespace snackvolt {
namespace {

using namespace testing;

using RewardEffectsTest = RewardsTest;

TEST(AbbreviateNumber, WritesWholeNumbersUntilTheyGrowTooLongAndThenTheLargestSuffixThatFits) {
    // Up to five digits are written out, so 99,999 stays whole and 100,000 is the first to be
    // shortened. 999,960 would round to 1000K and so moves up to 1M.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {1200, "1200"},
                                                    {-1500, "-1500"},
                                                    {99'999, "99999"},
                                                    {100'000, "100K"},
                                                    {123'450, "123.5K"},
                                                    {999'960, "1M"},
                                                    {1e6, "1M"},
                                                    {108'572'190, "108.6M"},
                                                    {-2'345'678, "-2.3M"},
                                                    {2.5e9, "2.5B"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text);
}

TEST_F(RewardEffectsTest, EveryBurstSendsEightNotesHomeAndEnds) {
    StartPlaying();
    GameObject& burst = *Rewards().coinSpawnner;
    const auto notes = [] { return Rewards().Object().FindAllInChildren<MoveNote>().size(); };
    // So far from the balance that the last note is out before the first is home.
    burst.localPosition.y = -800;
    // The second round shows that a burst that has switched itself off can be started again.
    for (int round = 0; round < 2; ++round) {
        burst.SetActive(true);
        Player::Wait(0.6);
        EXPECT_EQ(notes(), 8);
        Player::Wait(1.9);
        EXPECT_EQ(notes(), 0);
        EXPECT_FALSE(burst.IsActive());
    }
}

TEST_F(RewardEffectsTest, ConfettiThatHasFallenIsRemoved) {
    StartPlaying();
    const GameObject& window = Window_Confetti::AddTo(Rewards().Object()).Object();
    Player::Wait(90);
    // The lower bound shows that there is still confetti after 90 seconds, the upper one that
    // fallen pieces don't pile up.
    EXPECT_THAT(window.Children(), SizeIs(AllOf(Gt(30), Lt(90))));
}

TEST_F(RewardEffectsTest, TheLevelBarPraisesAStreakAndCountsALevelOnce) {
    StartPlaying();
    GameObject& bar = Rewards().Object().AddChild("LevelBar");
    Label& title = AddLabel(bar, "", {});
    // It starts inactive, so finding it active at the end shows that the counter switched it on.
    GameObject& levelEnd = bar.AddInactiveChild("End");
    auto& counter = bar.Add<ScoreCounter>(title, AddSprite(bar, {}), levelEnd, bar.AddChild("Confetti"));
    EXPECT_EQ(title.text, "LEVEL3");

    for (int join = 1; join <= 4; ++join) {
        counter.joinBlock();
        EXPECT_EQ(BonusController::Instance().isBonusActive, join == 4);
    }
    // Joins that come once the level is full must not count another: the title moves from LEVEL3
    // to LEVEL4 only, and the value returns to 0 with nothing carried over.
    for (int join = 0; join < 20; ++join)
        counter.joinBlock();
    Player::Wait(1.1);
    EXPECT_EQ(title.text, "LEVEL4");
    EXPECT_EQ(Data().currentLevelVal.Get(), 0);
    EXPECT_TRUE(levelEnd.IsActive());
}

}  // namespace
}  // namespace snackvolt
