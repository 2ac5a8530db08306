/*
 * Walks the popups of the world map and the car port by simulated taps and checks what they leave
 * in the popup stack, the save, the opened links and the games service. Every test launches the
 * game itself, since the fixture adds only a lookup. Settings::Current() is changed between steps
 * to choose how the outside services answer. Closing takes time, so LetClose comes before a look
 * at what lies under a popup, and Relaunch comes before checks on what must be stored.
 */
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/text/LabelAudit.h"
#include "platform/Links.h"
#include "screens/popups/map/GateWayPop.h"
#include "screens/popups/standins/GamesScreen.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/outside/GamesService.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;
class MapPopupsTest : public PopupTest {
protected:
    // Searches the running scene on each call, so it still finds the screen after a Relaunch. The
    // result is dereferenced at once, so the game must have been launched.
    static GamesScreen& Games() { return *Engine::Current().SceneRoot().FindInChildren<GamesScreen>(); }
};

TEST_F(MapPopupsTest, EveryPopupOfTheMapAndTheCarPortOpensByTapsAndLeavesByItsButtonOrTheBackKey) {
    constexpr const char* kCarPort = "WorldMapUI.openCarPort";
    const struct {
        // Tapped in order; the last tap opens the popup. The list can't be empty, since
        // taps.back() names the case in the trace.
        std::vector<const char*> taps;
        PopupType popup;
        const char* exit;
    } ways[] = {
        {{"MenuManager.moveToShop"}, PopupType::Shop, "ShopPop.ExitClick"},
        {{"WorldMapUI.goldplusclick"}, PopupType::Shop, "ShopPop.ExitClick"},
        {{"WorldMapUI.freecoinlistclick"}, PopupType::FreeRewardPop, "FreeRewardPop.OkClick"},
        {{"MenuManager.moveToShop", "ShopPop.freecoinlistclick"},
         PopupType::FreeRewardPop,
         "FreeRewardPop.OkClick"},
        {{"MenuManager.moveToOption"}, PopupType::Option, "OptionPop.BackButtonClick"},
        {{"MenuManager.moveToOption", "OptionPop.LanguageClick"},
         PopupType::Language,
         "LanguagePop.ExitClick"},
        {{"MenuManager.moveToOption", "OptionPop.displayhowtoplay"},
         PopupType::Gameinfo,
         "GameinfoPop.BackButtonClick"},
        {{"MenuManager.moveToGameCenter"}, PopupType::GameCenter, "Game_Center.BackButtonClick"},
        {{"WorldMapUI.PackageiconClick"}, PopupType::SpecialItem, "SpecialItemPop.ExitClick"},
        {{"WorldMapUI.ShareClick"}, PopupType::Share, "SharePop.ExitClick"},
        {{kCarPort, "CarPortManager.supersalepop#2"}, PopupType::TruckSale, "PausePop.resumeClick"},
        {{kCarPort, "CarPortManager.MoveToAlbum"}, PopupType::TruckAlbum, "PausePop.resumeClick"},
        {{kCarPort, "CarPortManager.mybesttruckclick"}, PopupType::BestTruck, "PausePop.resumeClick"},
        {{kCarPort, "CarPortManager.tutorialturcksetting"}, PopupType::TruckTutorial, "PausePop.resumeClick"},
        {{kCarPort, "CarPortManager.truckshopClick"}, PopupType::SpecialItem2, "SpecialItemPop2.ExitClick"},
    };
    for (const auto& [taps, popup, exit] : ways) {
        for (const bool byBackKey : {false, true}) {
            SCOPED_TRACE(testing::Message() << taps.back() << (byBackKey ? ", back key" : ", button"));
            // A new launch for each of the 15 ways and both exits keeps one pass's popups from
            // reaching the next.
            LaunchOnWorldMap(101);
            for (const char* button : taps)
                Player::TapWhenReady(button);
            Await(popup);
            // The stack without its front entry: {A, B} gives {A}, and a lone popup gives an empty
            // list. Await must come first, as end() - 1 needs at least one entry.
            const std::vector<PopupType> below(OpenPopups().begin(), OpenPopups().end() - 1);
            const GAMESTATE screen = Manager().GetGameState();
            if (byBackKey)
                Back();
            else
                Player::Tap(exit);
            LetClose();
            // Only the popup in front goes, and the screen under it stays.
            EXPECT_EQ(OpenPopups(), below);
            EXPECT_EQ(Manager().GetGameState(), screen);
        }
    }
}

TEST_F(MapPopupsTest, RatingEndsTheRequestsAndNeedsAStorePage) {
    LaunchOnWorldMap(25);
    Await(PopupType::Rate);
    // No store page is set yet, so there is nowhere to send the player and the button stays out of
    // reach.
    EXPECT_FALSE(Player::CanTap("Rate.moveToRate"));
    Player::Tap("Rate.ExitClick#2");
    LetClose();
    EXPECT_EQ(Save().RatePopupStage, 49);

    Settings::Current().addresses.storePage = "https://example.org/store";
    OpenAndAwait(PopupType::Rate);
    Player::Tap("Rate.moveToRate");
    LetClose();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(static_cast<RecordedLinks&>(*GetDevices().links).Opened(),
                ElementsAre("https://example.org/store"));
    // Refusing stored 49 and rating stores -1; the relaunch shows that the -1 is in the save and
    // not just in memory.
    Relaunch();
    EXPECT_EQ(Save().RatePopupStage, -1);
}

TEST_F(MapPopupsTest, SharingTakesTheIconAwayForGood) {
    LaunchOnWorldMap(3);
    TapAndAwait("WorldMapUI.ShareClick", PopupType::Share);
    Player::Tap("SharePop.ButtonClick");
    LetClose();
    // The icon must go at once, in the running map; the flag read after the relaunch shows that
    // the sharing was saved.
    EXPECT_FALSE(Player::CanTap("WorldMapUI.ShareClick"));
    Relaunch();
    EXPECT_TRUE(Save().sharechk);
}

TEST_F(MapPopupsTest, OnlyTheQuitButtonQuits) {
    LaunchOnWorldMap(3);
    Back();
    Await(PopupType::GameQuit);
    Player::Tap("GameQuitPop.KeepPlay");
    LetClose();
    EXPECT_FALSE(Engine::Current().IsQuitting());

    Back();
    Await(PopupType::GameQuit);
    Player::Tap("GameQuitPop.GameQuit");
    EXPECT_TRUE(Engine::Current().IsQuitting());
}

TEST_F(MapPopupsTest, TheGamesServiceSignsInAndShowsWhatTheGameHasReported) {
    LaunchOnWorldMap(3);
    TapAndAwait("MenuManager.moveToGameCenter", PopupType::GameCenter);
    // The tap on a games button starts the sign-in, so its outcome has to be set beforehand.
    Settings::Current().gamesService.signIn = SignInResult::Failed;
    TapAndAwait("Game_Center.GotoAhievement", PopupType::Notice);
    EXPECT_THAT(Player::Texts(), Contains(HasSubstr("Couldn't sign in")));
    Back();
    LetClose();
    EXPECT_FALSE(Player::CanTap("Game_Center.logout"));

    Settings::Current().gamesService.signIn = SignInResult::Succeeded;
    Player::Tap("Game_Center.GotoAhievement");
    Player::Wait(0.5);
    EXPECT_TRUE(Games().IsShowing());
    EXPECT_THAT(Player::Texts(), IsSupersetOf({"Achievements won\n0 of 24", "Clear 10 levels", "0/7",
                                               "Score 10000 in one level"}));
    Back();
    EXPECT_FALSE(Games().IsShowing());
    EXPECT_EQ(Popups().Top(), PopupType::GameCenter);
    EXPECT_TRUE(Player::CanTap("Game_Center.logout"));
    // The fallback is the opposite of the expected value here and after the logout, so a missing
    // entry can't pass for a stored one.
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("Login", false));

    // The next stage is won with three stars, as a player who is signed in.
    Back();
    LetClose();
    Player::Tap("StageItem.StageSelect#3");
    BeginPlay();
    Win(kThreeStars);
    Player::Wait(5);  // The score counts once its stars have been shown.
    // The relaunch makes the figures below come from what was kept, not from the running game.
    Relaunch();
    BeginPlay();
    GoToWorldMap();
    TapAndAwait("MenuManager.moveToGameCenter", PopupType::GameCenter);
    Player::Tap("Game_Center.GoToLeaderBoard");
    Player::Wait(0.5);
    // The vector is spelled out because a braced list mixing std::string and literals has no
    // single element type to deduce. Level 4 follows from winning at 3.
    EXPECT_THAT(Player::Texts(),
                IsSupersetOf(std::vector<std::string>{"Best score", std::to_string(Save().MyBestScore),
                                                      "Furthest level", "4"}));
    Games().CloseClick();
    Player::Tap("Game_Center.GotoAhievement");
    Player::Wait(0.5);
    EXPECT_THAT(Player::Texts(),
                IsSupersetOf({"Achievements won\n1 of 24", "Score 25000 in one level", "1/5"}));
    Games().CloseClick();

    Player::Tap("Game_Center.logout");
    EXPECT_FALSE(Player::CanTap("Game_Center.logout"));
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("Login", true));
    EXPECT_FALSE(Services::Instance().gamesService.IsAuthenticated());
}

TEST_F(MapPopupsTest, TheGamesServiceScreensReadWellInEveryLanguage) {
    LaunchOnWorldMap(3);
    Settings::Current().gamesService.signedIn = true;
    TapAndAwait("MenuManager.moveToGameCenter", PopupType::GameCenter);
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        TableDataManager::Instance().LocalTextSetting(language);
        for (const char* screen : {"Game_Center.GoToLeaderBoard", "Game_Center.GotoAhievement"}) {
            Player::Tap(screen);
            Player::Wait(0.5);
            EXPECT_TRUE(Games().IsShowing()) << screen;
            EXPECT_THAT(AuditLabels(), IsEmpty()) << language << " " << screen;
            Games().CloseClick();
        }
    }
}

TEST_F(MapPopupsTest, AGatewayTakesItsPriceOnceAndLetsTheTruckThrough) {
    LaunchOnWorldMap(3);
    const auto& gateway = Popups().Get<GateWayPop>(PopupType::GateWay);
    // The label shows the shortfall, not the total: with 6 stars in the save NeedStar becomes 13
    // and the label reads 7.
    Route().NeedStar = Save().MyStar + 7;
    OpenAndAwait(PopupType::GateWay);
    EXPECT_EQ(gateway.NeedStar_label->text, "7");

    // Leaves the player one coin short whatever the save holds: at a price of 100 and 30 gold it
    // adds 69, making 99. The unlock then leads to the shop, and the single coin added there
    // closes the gap.
    Save().AddGold(gateway.unlockgold - 1 - Save().MyGold());
    TapAndAwait("GateWayPop.UnlockClick", PopupType::Shop);
    Save().AddGold(1);
    Back();
    LetClose();
    EXPECT_EQ(gateway.mygold->text, gateway.needgold->text);

    Player::Tap("GateWayPop.UnlockClick");
    EXPECT_EQ(Save().MyGold(), 0);
    // Gold for a second payment, then a tap on the same spot as before. Were the price taken
    // twice, the 5000 would not stay whole.
    Save().AddGold(5000);
    Player::TapAt(Input::Current().GetPointer().position);
    EXPECT_TRUE(Player::WaitUntil([] { return Route().totalNowStage == 3; }));
    EXPECT_EQ(Save().MyGold(), 5000);
}

}  // namespace
}  // namespace snackvolt
