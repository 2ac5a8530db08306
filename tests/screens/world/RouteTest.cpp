/*
 * Plays the route map: launching at a saved position, winning a stage, then letting the map show
 * stars, open gold boxes and drive the truck on. A clear is played as LaunchAt, Win and ShowMap in
 * that order, since Win credits the stage that is current and the map acts on what Win left
 * behind. Saved positions and totalNowStage count from 0, button numbers and started stages from
 * 1.
 */
#include "WorldMapTest.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Camera.h"
#include "platform/SilentAudio.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

class RouteTest : public WorldMapTest {
protected:
    // The second number of a row is the stage, the third the gold. Call this before LaunchAt,
    // because the route picks its boxes during the launch.
    static void SetGoldBoxes(std::vector<GoldBoxStage> boxes) {
        TableDataManager::Instance().m_GoldBoxStage = boxes;
    }
    static int TimesPlayed(const char* clip) {
        return static_cast<SilentAudio&>(*GetDevices().audio).TimesPlayed(clip);
    }
    static std::pair<int, int> SavedPosition() {
        // Read from the stored preferences rather than the loaded save, so it proves what was
        // written.
        return {SecurityPlayerPrefs::GetInt("CurrenPart"), SecurityPlayerPrefs::GetInt("CurrentStage")};
    }
    static Vec2 TruckFrom(int stage) {
        return Route().Character->Position() - ButtonOf(stage).Object().Position();
    }
    static std::vector<int> ActiveParts() {
        std::vector<int> active;
        for (int index = 0; index < std::ssize(Route().part); ++index)
            if (Route().part[index]->IsActiveSelf()) active.push_back(index);
        return active;
    }
};

TEST_F(RouteTest, FiveHundredButtonsClimbTheMapWithoutTouchingEachOtherOrAGoldBox) {
    // A part's count is one above its stages: 50 + 50 + 100 + 100 + 50 + 50 + 100 make 500.
    EXPECT_THAT(Route().StageCount, ElementsAre(51, 51, 101, 101, 51, 51, 101));
    ASSERT_EQ(Route().TotalStage.size(), 500u);
    for (int stage = 2; stage <= 500; ++stage) {
        const Vec2 here = ButtonOf(stage).Object().Position();
        const Vec2 before = ButtonOf(stage - 1).Object().Position();
        EXPECT_GT(here.y, before.y) << stage;
        ASSERT_GT(Length(here - before), 120) << stage;
        // The spot 115 below a button is the one kept for a gold box, and it must stay clear of
        // the button before.
        ASSERT_GT(Length(here - Vec2{0, 115} - before), 75) << stage;
        EXPECT_LT(std::abs(here.x), 225) << stage;
    }
}

TEST_F(RouteTest, TheLaunchFollowsTheSavedPositionWhateverTheLevelCounterSays) {
    struct Case {
        const char* what;
        int part, stage, played;
    };
    // Part and stage give one index from 0 across the whole route: part 2 begins after 100 stages,
    // so (2, 3) is index 103 and stage 104. A stage number beyond its part simply runs on, and the
    // result is held between 1 and 500.
    const Case kCases[] = {{"first part", 0, 7, 8},
                           {"later part", 2, 3, 104},
                           {"end of a part", 0, 50, 51},
                           {"counted from the start", 0, 230, 231},
                           {"past the last stage", 6, 100, 500},
                           {"past the last part", 9, 0, 500},
                           {"negative", -1, -5, 1}};
    for (const Case& entry : kCases) {
        SCOPED_TRACE(entry.what);
        // A stale counter that the launch must overwrite.
        GlobalDataHandler::Instance().levelCleared.SetQuietly(33);
        LaunchAt(entry.part, entry.stage);
        EXPECT_EQ(Route().PrepareLaunch(), entry.played);
        EXPECT_EQ(Route().nowplaystage + 1, entry.played);
        EXPECT_EQ(Route().CurrentPart, ButtonOf(entry.played).stagePart);
        EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get() + 1, entry.played);
        EXPECT_TRUE(Route().nextplaychk);
    }
}

TEST_F(RouteTest, ASaveOnTheClearedLastStageOfAPartMovesIntoTheNext) {
    // The stars on stage 50 are what moves the position on; without them the launch would offer
    // stage 50 again.
    Save().SetBestStarCount(50, 2, false);
    LaunchAt(0, 49);
    EXPECT_EQ(Route().totalNowStage, 50);
    EXPECT_EQ(SavedPosition(), std::pair(1, 0));
}

TEST_F(RouteTest, ButtonsShowTheirGoalUpToTheFrontierAndAreLockedAfterIt) {
    // Stage 3 has no entry and gets the plain button. Stage 4 has a goal, but lies past the
    // frontier and shows "go" instead.
    Manager().m_WorldData.m_DicMissionType = {
        {1, MissionType::Jam}, {2, MissionType::Score}, {4, MissionType::Jam}};
    LaunchAt(0, 2);
    ShowMap();
    EXPECT_EQ(ButtonOf(1).BackgroundName(), "button5");
    EXPECT_EQ(ButtonOf(2).BackgroundName(), "button_score");
    EXPECT_EQ(ButtonOf(3).BackgroundName(), "button0");
    EXPECT_EQ(ButtonOf(4).BackgroundName(), "go");

    // Tapped by position, so the touch lands there whether or not the button takes it.
    Player::TapAt(Manager().WorldCamera->ToScreen(ButtonOf(4).Object().Position()));
    EXPECT_EQ(StartedStage(), 0);
    Player::Tap("StageItem.StageSelect#3");
    EXPECT_EQ(StartedStage(), 3);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_THAT(ActiveParts(), testing::IsEmpty());
}

TEST_F(RouteTest, AFirstClearShowsItsStarsAndDrivesTheTruckOnWhileTheMapIsLocked) {
    LaunchAt(0, 8);
    Win(3);
    ShowMap();
    // The map is still locked here, so the tap must not start stage 8.
    Player::Tap("StageItem.StageSelect#8");
    EXPECT_EQ(StartedStage(), 0);

    ASSERT_TRUE(Player::WaitUntil([] { return Manager().m_isTouch; }));
    EXPECT_EQ(TimesPlayed("star_c"), 3);
    EXPECT_EQ(TimesPlayed("5m"), 1);
    EXPECT_EQ(SavedPosition(), std::pair(0, 9));
    EXPECT_LT(Length(TruckFrom(10) - Vec2{0, 106.65f}), 8);
    Player::Tap("StageItem.StageSelect#10");
    EXPECT_EQ(StartedStage(), 10);
}

TEST_F(RouteTest, LeavingAPartPutsTheTruckBesideTheNextOnesFirstStage) {
    LaunchAt(0, 49);
    Win(1);
    ShowMap();
    ASSERT_TRUE(Player::WaitUntil([] { return Manager().m_isTouch; }));
    EXPECT_EQ(SavedPosition(), std::pair(1, 0));
    // At a part's first stage the truck stands on its side road, 140 across and 30 up, not above
    // the button.
    EXPECT_LT(Length(TruckFrom(51) - Vec2{140, 30}), 4);
}

TEST_F(RouteTest, AReplayAfterQuittingTheFrontierOnlyAddsItsNewStars) {
    Save().SetBestStarCount(1, 1, false);
    LaunchAt(0, 2);
    ShowMap();
    Player::Tap("StageItem.StageSelect#1");
    Win(3);
    ShowMap();
    Player::Wait(4);
    // One star was already saved, so 3 - 1 = 2 are shown, and the frontier stays on stage 3.
    EXPECT_EQ(TimesPlayed("star_c"), 2);
    EXPECT_EQ(ButtonOf(1).acquiredStar(), 3);
    EXPECT_EQ(Route().totalNowStage, 2);
}

TEST_F(RouteTest, AGoldBoxOpensOnceAndHoldsTheTruckUntilItsGiftIsTaken) {
    SetGoldBoxes({{1, 3, 70}, {2, 5, 120}});
    LaunchAt(0, 4);
    // Stage 5 is being played, so the box at stage 3 is already behind and left out.
    EXPECT_THAT(Route().GoldBoxStage, ElementsAre(&ButtonOf(5)));
    Win(1);
    ShowMap();
    Player::Wait(4);
    EXPECT_EQ(TakeRequestedPopup(), PopupType::SpecialGift);
    EXPECT_EQ(Route().Gold, 120);

    // Closing the rate popup shows the stars a second time.
    Route().StageSartSetting(1);
    Player::Wait(3);
    EXPECT_EQ(Route().totalNowStage, 4);

    // Stands for the gift being taken: until this object is active the truck stays at index 4.
    Hud().dailyrewardgold->SetActive(true);
    Player::Wait(6);
    EXPECT_EQ(Route().totalNowStage, 5);
    EXPECT_EQ(TakeRequestedPopup(), PopupType::None);
    EXPECT_TRUE(Manager().m_isTouch);
}

TEST_F(RouteTest, GoingStraightOnPaysTheBoxAndStartsTheNextStage) {
    SetGoldBoxes({{1, 50, 120}});
    LaunchAt(0, 49);
    const int gold = Save().MyGold();
    Win(2);
    Route().DirNextStage();
    EXPECT_EQ(StartedStage(), 51);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), gold + 120);
    EXPECT_EQ(SavedPosition(), std::pair(1, 0));
    EXPECT_EQ(ButtonOf(50).acquiredStar(), 2);
}

TEST_F(RouteTest, TheLastStageIsOfferedAgainAndItsBoxPaysOnlyOnce) {
    SetGoldBoxes({{1, 500, 120}});
    LaunchAt(6, 99);
    const int gold = Save().MyGold();
    // The rounds win stage 500 first, again in the same session, and once more after a relaunch;
    // only the first may pay.
    for (const bool relaunch : {false, true, false}) {
        Win(3);
        Route().DirNextStage();
        EXPECT_EQ(StartedStage(), 500);
        if (relaunch) LaunchAt(6, 99);
    }
    EXPECT_EQ(Save().MyGold(), gold + 120);

    Win(3);
    ShowMap();
    Player::Wait(3);
    EXPECT_EQ(Route().totalNowStage, 499);
    EXPECT_TRUE(Player::CanTap("StageItem.StageSelect#500"));
}

TEST_F(RouteTest, ALaunchAfterTheLastClearStillCountsEveryStageCleared) {
    GlobalDataHandler::Instance().levelCleared.SetQuietly(500);
    LaunchAt(6, 99);
    // Index 499 is the last one, so the position cannot tell a cleared stage 500 from an open one;
    // its stars decide between 499 and 500.
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 499) << "the last stage has no stars yet";

    Save().SetBestStarCount(500, 1, false);
    LaunchAt(6, 99);
    EXPECT_EQ(Route().totalNowStage, 499);
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 500);
}

TEST_F(RouteTest, ADragFromAButtonScrollsAndGlidesOnAndTheHudLeadsBackToTheTruck) {
    ShowMap();
    const float start = Route().view->ViewY();
    EXPECT_FALSE(Player::CanTap("WorldMapUI.MyTruckPostionClick"));

    const Vec2 button = Manager().WorldCamera->ToScreen(ButtonOf(1).Object().Position());
    Player::Drag(button, button - Vec2{0, 200}, 4);
    EXPECT_EQ(StartedStage(), 0);
    Player::Wait(2);
    EXPECT_GT(Route().view->ViewY(), start + 400);

    Player::TapWhenReady("WorldMapUI.MyTruckPostionClick");
    EXPECT_EQ(Route().view->ViewY(), start);
}

TEST_F(RouteTest, TheWheelStopsAtBothEndsAndOnlyThePartsAroundTheViewAreOn) {
    LaunchAt(3, 50);
    Win(1);
    ShowMap();
    Player::Wait(4);
    // The stage played is 251, in part 3, which is on together with its neighbours. At either end
    // of the map one neighbour is missing.
    EXPECT_THAT(ActiveParts(), ElementsAre(2, 3, 4));

    Player::Scroll({}, 1000);
    Player::Wait(3);
    EXPECT_THAT(ActiveParts(), ElementsAre(5, 6));
    EXPECT_LT(std::abs(Route().view->ViewY() - ButtonOf(500).Object().Position().y), 400);
    Player::Scroll({}, -1000);
    Player::Wait(3);
    EXPECT_THAT(ActiveParts(), ElementsAre(0, 1));
    EXPECT_TRUE(Player::CanTap("StageItem.StageSelect#1"));
}

TEST_F(RouteTest, AGatewayLetsThroughOnlyAPlayerWithEnoughStars) {
    ShowMap();
    EXPECT_TRUE(Route().GateWayChk());
    ButtonOf(2).NeedStar = 3;
    ButtonOf(2).GateWaySetting(0);
    Route().GateWayStage = {&ButtonOf(2)};
    // Exactly the needed number is enough; one star fewer asks for the popup.
    Save().MyStar = 3;
    EXPECT_TRUE(Route().GateWayChk());
    Save().MyStar = 2;
    EXPECT_FALSE(Route().GateWayChk());
    EXPECT_EQ(TakeRequestedPopup(), PopupType::GateWay);
}

}  // namespace
}  // namespace snackvolt
