#include "core/save/SecurityPlayerPrefs.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "platform/Links.h"
#include "screens/popups/map/GateWayPop.h"
#include "services/Settings.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;
using MapPopupsTest = PopupTest;

TEST_F(MapPopupsTest, EveryPopupOfTheMapAndTheCarPortOpensByTapsAndLeavesByItsButtonOrTheBackKey) {
    constexpr const char* kCarPort = "WorldMapUI.openCarPort";
    const struct {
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
            LaunchOnWorldMap(101);
            for (const char* button : taps)
                Player::TapWhenReady(button);
            Await(popup);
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
    Relaunch();
    EXPECT_EQ(Save().RatePopupStage, -1);
}

TEST_F(MapPopupsTest, SharingTakesTheIconAwayForGood) {
    LaunchOnWorldMap(3);
    TapAndAwait("WorldMapUI.ShareClick", PopupType::Share);
    Player::Tap("SharePop.ButtonClick");
    LetClose();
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

TEST_F(MapPopupsTest, TheGamesServiceSignsInOnlyAPlayerThatThePlatformKnows) {
    LaunchOnWorldMap(3);
    TapAndAwait("MenuManager.moveToGameCenter", PopupType::GameCenter);
    for (const bool isKnown : {false, true}) {
        Settings::Current().gamesService.signedIn = isKnown;
        TapAndAwait("Game_Center.GotoAhievement", PopupType::Notice);
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr(isKnown ? "0 of 24" : "Couldn't sign in")));
        Back();
        LetClose();
        EXPECT_EQ(Player::CanTap("Game_Center.logout"), isKnown);
    }
    Player::Tap("Game_Center.logout");
    EXPECT_FALSE(Player::CanTap("Game_Center.logout"));
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("Login", true));
}

TEST_F(MapPopupsTest, AGatewayTakesItsPriceOnceAndLetsTheTruckThrough) {
    LaunchOnWorldMap(3);
    const auto& gateway = Popups().Get<GateWayPop>(PopupType::GateWay);
    Route().NeedStar = Save().MyStar + 7;
    OpenAndAwait(PopupType::GateWay);
    EXPECT_EQ(gateway.NeedStar_label->text, "7");

    Save().AddGold(gateway.unlockgold - 1 - Save().MyGold());
    TapAndAwait("GateWayPop.UnlockClick", PopupType::Shop);
    Save().AddGold(1);
    Back();
    LetClose();
    EXPECT_EQ(gateway.mygold->text, gateway.needgold->text);

    Player::Tap("GateWayPop.UnlockClick");
    EXPECT_EQ(Save().MyGold(), 0);
    Save().AddGold(5000);
    Player::TapAt(Input::Current().GetPointer().position);
    EXPECT_TRUE(Player::WaitUntil([] { return Route().totalNowStage == 3; }));
    EXPECT_EQ(Save().MyGold(), 5000);
}

}  // namespace
}  // namespace snackvolt
