/*
 * Checks the gifts that arrive in popups: the daily reward, the gold box on the map and the
 * rewards for videos. Each test launches the game at a chosen stage, some with a fixed clock and
 * small replacement tables, and compares what the player owns before and after. The main concern
 * is that a gift is paid exactly once, however its popup is closed and whether or not the game is
 * launched again. The order matters too: the daily reward comes first, then the gold box, and the
 * truck moves last.
 */
#include <numeric>

#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "platform/Resources.h"
#include "screens/freecoin/FreeCoinMovie.h"
#include "screens/popups/gifts/FreeRewardPop.h"
#include "screens/world/WorldMapUI.h"
#include "services/ads/AdsManager.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;

constexpr const char* kCollect = "DailyRewardPop.BackButtonClick";

class GiftPopupsTest : public PopupTest {
protected:
    /// Gold, and boosters of all kinds together.
    using Wealth = std::pair<int, int>;

    // All kinds of booster are added up, so a test sees how many were gained but not which.
    static Wealth Owned() {
        return {Save().MyGold(), std::accumulate(Save().MyItemCnt.begin(), Save().MyItemCnt.end(), 0)};
    }
    static Wealth GainedSince(Wealth before) {
        return {Owned().first - before.first, Owned().second - before.second};
    }

    /// Launches in a hot-time window, with a daily table of that one row.
    void LaunchInWindow(int frontier, const char* dailyRow) {
        // A fixed start time puts the launch inside a window at whatever hour the tests run.
        options.devices.startTime = DateTime::FromCivil(2025, 6, 2, 11, 0, 0);
        LaunchAt(frontier, [dailyRow](Devices& devices) {
            // The table is replaced during the launch's set-up, before the game has read it.
            devices.resources->Overlay("Table/4_daily_reward", dailyRow);
        });
        BeginPlay();
    }
};

TEST_F(GiftPopupsTest, TheDailyRewardIsPaidOnceWhenItCloses) {
    const struct {
        int frontier;
        const char* row;
        Wealth paid;
    } cases[] = {{21, "1|0|50|100", {50, 0}},
                 {22, "1|0|50|100", {100, 0}},
                 {3, "1|1|2|9", {0, 1}},
                 {3, "1|1|7|0", {0, 0}},
                 {3, "1|2|5|5", {0, 0}}};
    for (const auto& [frontier, row, paid] : cases) {
        SCOPED_TRACE(row);
        LaunchInWindow(frontier, row);
        const Wealth before = Owned();
        GoToWorldMap();
        Await(PopupType::DailyReward);
        // Opening the popup pays nothing yet; the reward comes with the closing.
        EXPECT_EQ(Owned(), before);

        // Three attempts to close follow at once: the button, a second tap on the same spot and
        // the back key. Only one of them may pay.
        Player::Tap(kCollect);
        Player::TapAt(Input::Current().GetPointer().position);
        Back();
        Player::Wait(3);
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_TRUE(Manager().m_isTouch);
        EXPECT_FALSE(TimeManager::Instance().DailyCheck());

        Player::Tap("WorldMapUI.openCarPort");
        Back();
        LetClose();
        EXPECT_THAT(OpenPopups(), IsEmpty()) << "not on the next visit to the map";
        Relaunch();
        BeginPlay();
        GoToWorldMap();
        EXPECT_THAT(OpenPopups(), IsEmpty()) << "nor on the next launch in that window";
        // Measured from before the popup, across another visit to the map and a relaunch, so a
        // second payment or one that wasn't saved would show here.
        EXPECT_EQ(GainedSince(before), paid);
    }
}

TEST_F(GiftPopupsTest, TheTruckWaitsForTheDailyRewardAndThenForTheGoldBox) {
    // Builds the set-up for a launch; the row is captured by value, so the returned function can
    // be used after this one has ended.
    const auto boxAt = [](const char* row) {
        return [row](Devices& devices) {
            devices.resources->Overlay("Table/2_goldbox", "1|2|70\n2|3|70\n3|4|70");
            devices.resources->Overlay("Table/4_daily_reward", row);
        };
    };
    options.devices.startTime = DateTime::FromCivil(2025, 6, 2, 20, 0, 0);
    for (const char* row : {"1|0|50|50", "1|1|0|0"}) {
        LaunchAt(3, boxAt(row));
        BeginPlay();
        Win();
        Back();
        Await(PopupType::DailyReward);
        Player::Tap(kCollect);
        ASSERT_TRUE(Player::WaitUntil([] { return OpenPopups().empty(); }));
        // Read after the daily reward is settled, so that the 70 from the box is the only
        // difference left to explain.
        const int gold = Save().MyGold();

        Await(PopupType::SpecialGift);
        EXPECT_THAT(Player::Texts(), Contains("+70"));
        // The truck is still at 2 while the box is open, and moves on to 3 only after it has been
        // closed.
        EXPECT_EQ(Route().totalNowStage, 2);
        Player::Tap("Special_Gift.BackButtonClick");
        EXPECT_TRUE(Player::WaitUntil([] { return Route().totalNowStage == 3 && Manager().m_isTouch; }));
        EXPECT_EQ(WorldMapUI::Instance().MyGold->text, std::to_string(gold + 70));
        Relaunch();
        EXPECT_EQ(Save().MyGold(), gold + 70);
    }
}

TEST_F(GiftPopupsTest, AVideosRewardIsPaidExactlyOnceAndLeavesTheDailyRewardAlone) {
    const std::pair<int, Wealth> rows[] = {{0, {50, 0}}, {2, {0, 1}}};
    for (const auto& [row, paid] : rows) {
        LaunchAt(3);
        BeginPlay();
        // Chooses which reward is next: index 0 gives 50 gold, index 2 one booster.
        Save().Store(&GameData::FreeRewardnowindex, row);
        OpenAndAwait(PopupType::Pause);
        const Wealth before = Owned();

        // Takes the place of watching a video: the button's state is set by hand and the event for
        // a finished video is raised.
        Popups().ObjectOf(PopupType::Pause).FindInChildren<FreeCoinMovie>()->indexads = 1;
        Varnix::AdsManager::OnCompleteRewardVideo.Raise();
        Await(PopupType::DailyReward);
        // Unlike the daily reward, this one is already paid when the popup opens, so closing it
        // must add nothing.
        EXPECT_EQ(GainedSince(before), paid);
        Player::Tap(kCollect);
        LetClose();
        EXPECT_EQ(GainedSince(before), paid);
        EXPECT_TRUE(TimeManager::Instance().DailyCheck());
        EXPECT_THAT(Player::Texts(), Contains(row == 0 ? "05:00" : "15:00"));
    }
}

TEST_F(GiftPopupsTest, TheStagesFreeCoinButtonWaitsForTheBoardAndThenHasNoVideo) {
    LaunchAt(3);
    BeginPlay();
    OpenAndAwait(PopupType::Pause);
    // The step is set by hand to a board in motion. The click is then ignored, and the pause popup
    // stays on top.
    Match().m_StepType = StepType::Matching;
    Popups().ObjectOf(PopupType::Pause).FindInChildren<FreeCoinMovie>()->freecoinclick();
    EXPECT_EQ(Popups().Top(), PopupType::Pause);

    Match().m_StepType = StepType::Wait;
    TapAndAwait("FreeCoinMovie.freecoinclick", PopupType::Notice);
    EXPECT_THAT(Player::Texts(), Contains(HasSubstr("No video")));
}

TEST_F(GiftPopupsTest, TheListMarksOnlyTheNextReward) {
    LaunchOnWorldMap(3);
    const auto& list = Popups().Get<FreeRewardPop>(PopupType::FreeRewardPop);
    // Goes back from 5 to 2 to see the mark move on a list that was opened before, and then to 99,
    // which is past the last row, so that no row may be marked.
    for (const int current : {5, 2, 99}) {
        Save().FreeRewardnowindex = current;
        TapAndAwait("WorldMapUI.freecoinlistclick", PopupType::FreeRewardPop);
        ASSERT_EQ(list.m_Grid.size(), TableDataManager::Instance().m_FreeRewardlist.size());
        for (int row = 0; row < std::ssize(list.m_Grid); ++row) {
            const FreeRewarditem& item = *list.m_Grid[row];
            EXPECT_EQ(item.nowreward->IsActive(), row == current);
            // The marker is a separate object, so it belongs to a row when it is active and stands
            // at the same height.
            EXPECT_EQ(
                list.m_Current->IsActive() && list.m_Current->Position().y == item.Object().Position().y,
                row == current);
        }
        Player::Tap("FreeRewardPop.OkClick");
        LetClose();
    }
}

}  // namespace
}  // namespace snackvolt
