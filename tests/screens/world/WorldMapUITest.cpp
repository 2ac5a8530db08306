/*
 * Tests what surrounds the route on the map: the icons and their popups, the rate and daily reward
 * requests that hold the truck, gold that counts up, free coins, the cheat panel, and how the map
 * draws and reads. TakeRequestedPopup reads a request and also clears it, so each check starts
 * clean. The m_isTouch flag locks the map: icons do nothing while it is false, and it comes back
 * once a count-up ends. Two tests move the view along the whole route and examine what is drawn
 * there.
 */
#include "WorldMapTest.h"
#include "core/kit/Caption.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/AbbrevationUtility.h"
#include "engine/text/LabelAudit.h"
#include "platform/Files.h"
#include "platform/SoftwareCanvas.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {
namespace {

class WorldMapUITest : public WorldMapTest {
protected:
    // Lets the next ShowMap enter the map afresh instead of finding it already open.
    static void LeaveMap() { Manager().SetGameState(GAMESTATE::ThreeMatch); }
};

TEST_F(WorldMapUITest, EachIconOpensItsPopupUnlessTheMapIsLocked) {
    const std::pair<const char*, PopupType> kIcons[] = {
        {"WorldMapUI.goldplusclick", PopupType::Shop},
        {"WorldMapUI.freecoinclick", PopupType::Notice},
        {"WorldMapUI.freecoinlistclick", PopupType::FreeRewardPop},
        {"WorldMapUI.MissionIconClick", PopupType::SpecialMission},
        {"WorldMapUI.PackageiconClick", PopupType::SpecialItem},
        {"WorldMapUI.ShareClick", PopupType::Share},
        {"MenuManager.moveToShop", PopupType::Shop},
        {"MenuManager.moveToOption", PopupType::Option},
        {"MenuManager.moveToGameCenter", PopupType::GameCenter},
    };
    // Without a running timer the mission icon cannot be tapped, and the package icon is not there
    // yet at position 28; 35 is well past that.
    TimeManager::Instance().SetSaleTimer(TimeManager::kMissionTimer);
    LaunchAt(0, 35);
    ShowMap();
    for (const auto& [button, popup] : kIcons) {
        SCOPED_TRACE(button);
        Manager().m_isTouch = false;
        Player::Tap(button);
        EXPECT_EQ(TakeRequestedPopup(), PopupType::None);
        Manager().m_isTouch = true;
        Player::Tap(button);
        EXPECT_EQ(TakeRequestedPopup(), popup);
    }
}

TEST_F(WorldMapUITest, TheMissionIconShowsWhileItsTimerRuns) {
    TimeManager::Instance().SetSaleTimer(TimeManager::kMissionTimer);
    ShowMap();
    EXPECT_TRUE(Player::CanTap("WorldMapUI.MissionIconClick"));
    // A full day reads 24:00:00 or, a moment later, 23:59:59.
    EXPECT_THAT(Hud().missiontime->text, testing::MatchesRegex("2[34]:..:.."));

    TimeManager::Instance().m_missionremaintime = 0;
    Player::Wait(1.1);
    EXPECT_FALSE(Player::CanTap("WorldMapUI.MissionIconClick"));
}

TEST_F(WorldMapUITest, TheRateRequestHoldsTheTruckAndComesBackAtEverLongerIntervals) {
    // Positions count from 0, so 49 is a win on stage 50. Its request is put off by 50, to 99; the
    // one at 50 leaves -1, which the fixture also stores to keep the request away.
    for (const auto& [stage, next] : {std::pair{49, 99}, {50, -1}}) {
        LaunchAt(0, stage);
        // A gold box on this stage would hold the truck as well and blur what is tested.
        Route().GoldBoxStage.clear();
        Save().RatePopupStage = stage;
        Win(1);
        ShowMap();
        Player::Wait(3);
        EXPECT_EQ(TakeRequestedPopup(), PopupType::Rate);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("RatePopupStage"), next);
        EXPECT_EQ(Route().totalNowStage, stage);

        // Does by hand what closing the popup does: the flag is cleared and the stars are shown
        // again.
        Manager().m_ratepopchk = false;
        Route().StageSartSetting(1);
        Player::Wait(3);
        EXPECT_EQ(Route().totalNowStage, stage + 1);
        LeaveMap();
    }
}

TEST_F(WorldMapUITest, TheDailyRewardComesFirstAndAloneAndTheStarsWaitForIt) {
    LaunchAt(0, 2);
    // The rate request is due on the same stage, yet only the daily reward may ask.
    Save().RatePopupStage = 2;
    Manager().dailyrewardchk = true;
    Win(2);
    ShowMap();
    Player::Wait(2);
    EXPECT_EQ(TakeRequestedPopup(), PopupType::DailyReward);
    EXPECT_EQ(ButtonOf(3).acquiredStar(), 0);

    // Paying out the reward's gold lets the stars and then the truck go.
    Hud().GoldSetting(50);
    Player::Wait(5);
    EXPECT_EQ(ButtonOf(3).acquiredStar(), 2);
    EXPECT_EQ(Route().totalNowStage, 3);
}

TEST_F(WorldMapUITest, ThePackagesAreAnnouncedOnceAndOfferedUntilAllAreBought) {
    LaunchAt(0, 28);
    ShowMap();
    EXPECT_FALSE(Hud().package1->IsActive());
    LeaveMap();

    LaunchAt(0, 29);
    ShowMap();
    EXPECT_TRUE(Hud().package1->IsActive());
    Player::Wait(1.5);
    EXPECT_EQ(Popups().Top(), PopupType::Notice);
    Popups().Popup_Pop();
    LeaveMap();

    Save().Packageitem1buychk = Save().Packageitem2buychk = Save().Packageitem3buychk =
        Save().Packageitem4buychk = true;
    ShowMap();
    Player::Wait(1.5);
    EXPECT_EQ(Popups().Top(), PopupType::None);
    EXPECT_FALSE(Hud().package1->IsActive());
}

TEST_F(WorldMapUITest, GoldIsStoredAtOnceAndThenCountedUpInStepsThatSuitTheAmount) {
    const auto Written = [](int gold) { return AbbrevationUtility::AbbreviateNumber(gold); };
    ShowMap();
    // The first four amounts sit on the edges where the step changes, 99 to 100 and 5000 to 5001.
    // A step need not divide its amount: 99 goes up by 20 as far as 80 and then ends on 99, not on
    // 100.
    for (const auto& [amount, step] :
         {std::pair{99, 20}, {100, 50}, {5000, 200}, {5001, 1000}, {500'000, 50'000}}) {
        SCOPED_TRACE(amount);
        const int before = Save().MyGold();
        Hud().GoldSetting(amount);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), before + amount);

        // The first text that differs shows the first step; waiting for a fixed time could skip
        // past it.
        ASSERT_TRUE(Player::WaitUntil([&] { return Hud().MyGold->text != Written(before); }));
        EXPECT_EQ(Hud().MyGold->text, Written(before + step));
        EXPECT_FALSE(Manager().m_isTouch);
        ASSERT_TRUE(Player::WaitUntil([] { return Manager().m_isTouch; }));
        EXPECT_EQ(Hud().MyGold->text, Written(before + amount));
    }
}

TEST_F(WorldMapUITest, OnlyAVideoStartedHerePaysFreeCoinsAndOnlyOnce) {
    TableDataManager::Instance().m_FreeRewardlist = {
        {.cooltime = 60, .type = FreeReward::kGold, .reward = 40}};
    ShowMap();
    const int before = Save().MyGold();
    // No video was started from this screen, so the end of one pays nothing.
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_EQ(Save().MyGold(), before);

    // Marks a video as started here. The first event uses the mark up, so the second pays nothing.
    Hud().indexads = 1;
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_EQ(Save().MyGold(), before + 40);
    EXPECT_EQ(Hud().freecointime->text, "01:00");
}

TEST_F(WorldMapUITest, TheCheatPanelReplacesTheSaveWithOneAtTheStageTypedIn) {
    const TemporaryFolder folder;
    // The save has to reach a real folder to outlive the quit, so the game is started anew on this
    // one.
    options.devices.dataFolder = folder.Path();
    Restart();
    ShowMap();
    EXPECT_FALSE(Player::CanTap("WorldMapUI.cheatClearStage"));
    Manager().isCheatModeOn = true;
    ShowMap();
    Player::Tap("WorldMapUI.ui_input_stage_num");
    Player::Type("1");
    Player::Tap("WorldMapUI.cheatClearStage");
    EXPECT_FALSE(Engine::Current().IsQuitting());

    Player::Tap("WorldMapUI.ui_input_stage_num");
    // The refused 1 is still in the field, so this makes 120: after the restart stage 119 has its
    // stars and stage 120, index 119, is the next to play.
    Player::Type("20");
    Player::Tap("WorldMapUI.cheatClearStage");
    EXPECT_TRUE(Engine::Current().IsQuitting());
    Restart();
    EXPECT_EQ(Route().totalNowStage, 119);
    EXPECT_EQ(ButtonOf(119).acquiredStar(), 3);
    EXPECT_EQ(ButtonOf(120).acquiredStar(), 0);
    // The game must let go of the folder while it still exists, and a local is destroyed before
    // the fixture.
    Close();
}

// Any sprite or text that a landscape lacks fails this too.
TEST_F(WorldMapUITest, TheWholeMapDrawsWithinItsBudget) {
    for (int stage = 1; stage <= 500; ++stage)
        Save().SetBestStarCount(stage, 2, true);
    LaunchAt(6, 99);
    ShowMap();
    SoftwareCanvas canvas{{720, 1280}};
    Renderer renderer{canvas};
    // Steps of 7 visit stages 1, 8 and so on to 498; the wait lets the parts around each view come
    // on.
    for (int stage = 1; stage <= 500; stage += 7) {
        Route().view->LookAt(ButtonOf(stage).Object().Position().y);
        Player::Wait(0.25);
        renderer.BuildDrawList();
        EXPECT_LE(renderer.GetStatistics().drawCalls, 30) << stage;
    }
    EXPECT_THAT(AuditLabels(), testing::IsEmpty());
}

// What moves only for looks is drawn a few times a second over a backdrop that holds the rest, so only the
// part of a decoration that moves may be ambient: a mill's sails, but not its tower.
TEST_F(WorldMapUITest, OfAMillOnlyTheSailsMoveForLooks) {
    ShowMap();
    Player::Wait(1);
    std::vector<Placement> placements;
    CollectPlacements(Engine::Current().World(), Component::Role::Graphic, Screen{}.DesignArea(), placements);
    // Gives one flag for each place where the sprite is drawn, so the expectations below also
    // require exactly one mill in view.
    const auto ambientOf = [&](std::string_view name) {
        std::vector<bool> ambient;
        for (const Placement& placement : placements) {
            const auto* sprite = dynamic_cast<const SpriteRenderer*>(placement.component);
            if (sprite != nullptr && sprite->sprite.Name() == name) ambient.push_back(placement.ambient);
        }
        return ambient;
    };
    EXPECT_THAT(ambientOf("orchard_windmill"), testing::ElementsAre(false));
    EXPECT_THAT(ambientOf("orchard_sails"), testing::ElementsAre(true));
}

// The route's signs and the menu's captions, from its first stage to its last, as a player who switches
// language on the map sees them.
TEST_F(WorldMapUITest, EveryTextAlongTheRouteFitsInEveryLanguage) {
    for (int stage = 1; stage <= 500; ++stage)
        Save().SetBestStarCount(stage, 2, true);
    LaunchAt(6, 99);
    ShowMap();
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        TableDataManager::Instance().LocalTextSetting(language);
        // The scene is already built, so its texts have to be written anew after the table
        // changes.
        Kit::RefreshTexts(Engine::Current().SceneRoot());
        for (int stage = 1; stage <= 500; stage += 20) {
            Route().view->LookAt(ButtonOf(stage).Object().Position().y);
            Player::Wait(0.25);
            EXPECT_THAT(AuditLabels(), testing::IsEmpty()) << language << " at stage " << stage;
        }
    }
}

}  // namespace
}  // namespace snackvolt
