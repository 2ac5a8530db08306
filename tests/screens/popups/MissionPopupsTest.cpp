/*
 * Checks the goal preview of a stage and the special missions, a run of five extra stages that
 * ends in a reward. OpenMissionAt stores the progress and reaches the mission popup through its
 * map icon; from there PlayNext starts a stage, and a win leads back to the popup, or to the
 * reward after the fifth. The reward is also opened directly, with an altered table row.
 */
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/graphics/Label.h"
#include "screens/hud/MissionMenu.h"
#include "screens/popups/mission/MissionPop.h"
#include "screens/popups/mission/MissionRewardPop.h"
#include "screens/popups/mission/SpecialMissionPop.h"
#include "support/PopupTest.h"

namespace snackvolt {

namespace {

using namespace testing;

using GoalPreviewTest = PopupTest;

TEST_F(GoalPreviewTest, ShowsTheRowForTheNumberOfGoalsOrTheScore) {
    LaunchAt(3);
    auto& preview = Popups().Get<MissionPop>(PopupType::Mission);
    // Counts icons only in rows that are live, so a wrong row left visible beside the right one
    // would raise the total.
    const auto shownIcons = [&preview] {
        std::size_t icons = 0;
        for (const MissionMenu* row : preview.missionmenu)
            icons += row->IsLive() ? row->miconlist.size() : 0;
        return icons;
    };

    Stage stage = QuickStage();
    // Five goals are more than the preview shows, so 4 icons are expected, then 2, then 0. Only
    // the last size logs an error.
    for (std::size_t goals : {5, 2, 0}) {
        stage.missionInfo.resize(goals, {MissionType::OrderN, MissionKind::Blue, 7});
        preview.MissioninfoSetting(stage);
        EXPECT_EQ(shownIcons(), std::min<std::size_t>(goals, 4));
    }
    EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << "a stage without goals";

    stage.missionType = MissionType::Score;
    stage.missionInfo = {{MissionType::Score, MissionKind::Red, 9000}};
    preview.MissioninfoSetting(stage);
    EXPECT_EQ(shownIcons(), 0u);
    EXPECT_THAT(Player::Texts(), Contains("9000 Score"));
}

class SpecialMissionTest : public PopupTest {
protected:
    static constexpr const char* kMissionIcon = "WorldMapUI.MissionIconClick";

    // The level counts the stages won so far, from 0: at frontier 8 level 1 plays stage 10002, at
    // frontier 60 level 0 plays 10011.
    void OpenMissionAt(int frontier, int level) {
        LaunchAt(frontier);
        // The first run only starts the wait for the first mission.
        TimeManager::Instance().SetSaleTimer(TimeManager::kMissionTimer);
        Save().Store(&GameData::NowMissionLevel, level);
        BeginPlay();
        GoToWorldMap();
        Player::TapWhenReady(kMissionIcon);
        Await(Popups().Top());
    }

    static void PlayNext() {
        Player::Tap("SpecialMissionPop.PlayButtonClick");
        BeginPlay();
    }
};

TEST_F(SpecialMissionTest, FiveStagesOfTheRoutePartLeadToARewardThatIsPaidOnce) {
    OpenMissionAt(60, 0);
    for (int stage = 10011; stage <= 10015; ++stage) {
        PlayNext();
        EXPECT_EQ(Match().m_StageIndex, stage);
        Win();
    }
    ASSERT_EQ(Popups().Top(), PopupType::MissionReward);

    const MissionGold reward = TableDataManager::Instance().m_missiongold.at(1);
    auto boosters = Save().MyItemCnt;
    // One booster of each kind with an amount above 0, whatever the amount: {3, 0, 2} adds 1, 0,
    // 1.
    for (std::size_t kind = 0; kind < boosters.size(); ++kind)
        boosters[kind] += reward.item[kind] > 0 ? 1 : 0;
    Player::Tap("MissionRewardPop.RewardClick");
    // A Back right after the tap must not collect the reward a second time.
    Back();
    Player::Wait(2);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(Player::CanTap(kMissionIcon));

    Relaunch();
    EXPECT_EQ(Save().MyGold(), reward.rewardgold);
    EXPECT_EQ(Save().MyItemCnt, boosters);
    EXPECT_EQ(Save().NowMissionLevel, 0);
    EXPECT_EQ(Match().m_StageIndex, 60);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SpecialMissionTest, ALostStageIsReplayedAndLeavingKeepsTheProgress) {
    OpenMissionAt(8, 1);
    PlayNext();
    Lose();
    Back();
    Await(PopupType::GameOver);
    Player::Tap("GameOverPop.replayclick");
    BeginPlay();
    EXPECT_EQ(Match().m_StageIndex, 10002);

    Win();
    Player::Tap("SpecialMissionPop.ExitButtonClick");
    Player::Wait(5);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(Save().NowMissionLevel, 2);
    // A special stage leaves the route where it was: launched at 8, this still reads 7.
    EXPECT_EQ(Route().totalNowStage, 7);
}

TEST_F(SpecialMissionTest, OnlyTheNextStageBlinks) {
    OpenMissionAt(8, 2);
    const auto& marks = Popups().Get<SpecialMissionPop>(PopupType::SpecialMission).missionlevel;
    // Two stages are won, so two marks stay lit and the third goes on and off every half second:
    // 2, 3, 2.
    for (int shown : {2, 3, 2}) {
        EXPECT_EQ(std::ranges::count_if(marks, &GameObject::IsActive), shown);
        Player::Wait(0.5);
    }
}

TEST_F(SpecialMissionTest, ARowWithThreeKindsPaysTheFirstTwo) {
    LaunchAt(8);
    TableDataManager::Instance().m_missiongold.at(0).item = {4, 4, 4};
    OpenAndAwait(PopupType::MissionReward);
    Player::Tap("MissionRewardPop.RewardClick");
    // The first two kinds gain one each; the third stays at 2.
    EXPECT_THAT(Save().MyItemCnt, ElementsAre(3, 3, 2));
    EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

}  // namespace

}  // namespace snackvolt
