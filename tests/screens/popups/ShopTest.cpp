/*
 * Buys through the shop, its package popups and the booster offer by tapping named buttons, then
 * compares the save and the labels with fixed sums. Most tests launch the game, clear gold and
 * boosters with EmptyPockets so that the expected sums are absolute, open a popup and tap. How a
 * purchase or an ad ends is chosen beforehand through Settings. Where a test relaunches before it
 * reads the save, it checks what was written and not what was still in memory.
 */
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/world/WorldMapUI.h"
#include "services/Settings.h"
#include "services/ads/AdsManager.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;
using BoosterCounts = std::array<int, kBoosters.size()>;

constexpr const char* kConfirm = "PurchaseDialog.BuyClick";

class ShopTest : public PopupTest {
protected:
    static ShopPop& Shop() { return Popups().Get<ShopPop>(PopupType::Shop); }
    static void OpenShop() { TapAndAwait("MenuManager.moveToShop", PopupType::Shop); }

    /// Taps twice in quick succession.
    static void DoubleTap(std::string_view button) {
        // The second tap repeats the pointer's position instead of looking the button up by name,
        // so it hits whatever lies there by then.
        Player::Tap(button);
        Player::TapAt(Input::Current().GetPointer().position);
    }

    // The popup with the button has to be open already. The half second lets the confirmation come
    // up before it is answered; pass another button as the answer to turn the purchase down.
    static void Buy(std::string_view button, std::string_view answer = kConfirm) {
        Player::Tap(button);
        Player::Wait(0.5);
        Player::Tap(answer);
        LetClose();
    }

    // Takes the gold away by adding its negative and sets each booster to 0. Package flags, stars
    // and progress stay as they are.
    static void EmptyPockets() {
        Save().AddGold(-Save().MyGold());
        for (CashItem kind : kBoosters)
            Save().StoreItem(kind, 0);
    }
};

TEST_F(ShopTest, OnlyAPurchaseThatSucceedsPays) {
    // The second case sets Succeeded and still expects 0 gold: cancelling the dialog has to end
    // the purchase before the set result counts.
    const struct {
        const char* answer;
        PurchaseResult result;
        int gold;
        PopupType inFront;
    } cases[] = {
        {kConfirm, PurchaseResult::Succeeded, 2000, PopupType::Shop},
        {"PurchaseDialog.CancelClick", PurchaseResult::Succeeded, 0, PopupType::Shop},
        {kConfirm, PurchaseResult::Cancelled, 0, PopupType::Shop},
        {kConfirm, PurchaseResult::Failed, 0, PopupType::Notice},
    };
    for (const auto& [answer, result, gold, inFront] : cases) {
        LaunchOnWorldMap(3);
        EmptyPockets();
        Settings::Current().store.purchase = result;
        OpenShop();
        Buy("ShopItem.BuyCoinClick#1", answer);

        EXPECT_EQ(Popups().Top(), inFront);
        EXPECT_EQ(Shop().m_nowgold->text, std::to_string(gold));
        // Up to here the gold could be in memory alone; after the relaunch it has to come from the
        // save.
        Relaunch();
        EXPECT_EQ(Save().MyGold(), gold);
    }
}

TEST_F(ShopTest, ADoubleTapBuysOnce) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    OpenShop();
    // Both halves of the purchase are tapped twice, the item and then the confirmation. The item
    // pays 600, so a second payment would show as 1200.
    DoubleTap("ShopItem.BuyCoinClick#0");
    Player::Wait(0.5);
    DoubleTap(kConfirm);
    LetClose();
    EXPECT_EQ(Save().MyGold(), 600);
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, "600");
}

TEST_F(ShopTest, ASaleShowsBothAmountsAndPaysTheLarger) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    OpenShop();
    // Without a sale the larger amount must be absent. With it both are shown: 50000 and half as
    // much again, 75000.
    EXPECT_THAT(Player::Texts(), AllOf(Contains("50000"), Not(Contains("75000"))));
    Back();
    LetClose();

    // Set while the shop is closed, so the amounts are checked on a shop that was opened during
    // the sale.
    TimeManager::Instance().supersaletimechk = true;
    OpenShop();
    EXPECT_THAT(Player::Texts(), IsSupersetOf({"50000", "75000", "+50%"}));
    Buy("ShopItem.BuyCoinClick#5");
    EXPECT_EQ(Save().MyGold(), 75000);
}

TEST_F(ShopTest, LeavingDuringTheCountUpLosesNothing) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    OpenShop();
    // The shop is left straight after the count is started, before the label can have run up to
    // 49000. Reopened, it must show the full sum at the normal size, with nothing left over from
    // the count that was cut short.
    Shop().GoldSetting(49'000);
    Back();
    LetClose();
    OpenShop();
    EXPECT_EQ(Shop().m_nowgold->text, "49000");
    EXPECT_EQ(Shop().m_nowgold->size, ShopPop::kGoldSize);
}

TEST_F(ShopTest, AdsFreeIsSoldOnceByTheShopOrByItsOffer) {
    // Whichever popup sells it, the shop's own button must be gone after the relaunch, so both
    // have to set the same saved flag.
    const std::pair<PopupType, const char*> sellers[] = {{PopupType::Shop, "ShopPop.BuyAdsFreeClick"},
                                                         {PopupType::AdFree, "AD_Free.okbtnclick"}};
    for (const auto& [popup, button] : sellers) {
        LaunchOnWorldMap(3);
        OpenAndAwait(popup);
        Buy(button);
        EXPECT_FALSE(Player::CanTap(button));

        Relaunch();
        EXPECT_TRUE(Save().AdsFreeChk);
        OpenAndAwait(PopupType::Shop);
        EXPECT_FALSE(Player::CanTap("ShopPop.BuyAdsFreeClick"));
    }
}

TEST_F(ShopTest, ClosingTheAdsFreeOfferEndsAStageThatWasBeingLeft) {
    LaunchAt(12);
    BeginPlay();
    // Both flags are needed to imitate a stage that is being left with the offer put in between.
    // Closing the offer then has to finish the way to the map.
    Manager().playquitchk = Popups().addfree_popupchk = true;
    OpenAndAwait(PopupType::AdFree);
    Back();
    LetClose();
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(ShopTest, EachPackagePaysItsRowAndIsRemembered) {
    // The position in this list is the package's number and also its place in kPackageFlags. The
    // first four are sold in SpecialItem and the others in SpecialItem2, whose buttons count from
    // 0 again: package 6 is button #2 there.
    const struct {
        int gold;
        BoosterCounts boosters;
    } packages[] = {{800, {1, 1, 1}}, {2400, {3, 3, 3}}, {5500, {7, 7, 7}}, {12500, {15, 15, 15}},
                    {0, {10, 0, 0}},  {0, {0, 10, 0}},   {0, {0, 0, 10}},   {0, {10, 10, 10}}};
    for (int package = 0; package < std::ssize(packages); ++package) {
        SCOPED_TRACE(package);
        LaunchOnWorldMap(101);
        EmptyPockets();
        if (package < 4) {
            TapAndAwait("WorldMapUI.PackageiconClick", PopupType::SpecialItem);
            Buy("Specialitem.SpecialbuyClick#" + std::to_string(package));
        } else {
            Player::Tap("WorldMapUI.openCarPort");
            TapAndAwait("CarPortManager.truckshopClick", PopupType::SpecialItem2);
            Buy("Specialitem2.SpecialbuyClick#" + std::to_string(package - 4));
        }
        // One mark and no more: the package just bought, with its neighbours still for sale.
        EXPECT_THAT(Player::Texts(), Contains("Bought").Times(1));

        Relaunch();
        EXPECT_EQ(Save().MyGold(), packages[package].gold);
        EXPECT_EQ(Save().MyItemCnt, packages[package].boosters);
        // Compares the whole row of flags, so a purchase that sets a neighbour's flag fails too.
        // After package 2, flag 2 is true and the other seven are false. This relies on each
        // launch in the loop starting without the flags of the round before.
        for (int flag = 0; flag < std::ssize(packages); ++flag)
            EXPECT_EQ(Save().*GameData::kPackageFlags[flag], flag == package);
    }
}

TEST_F(ShopTest, TablesThatEndEarlyHideWhatTheyLack) {
    // The shortened tables are laid over the resources in the launch callback, before the popups
    // that show them are opened.
    LaunchOnWorldMap(3, [](Devices& devices) {
        devices.resources->Overlay("Table/5_store", "1|0|$1|5|6\n2|1|$2|0|0\n3|2|$3|0|0\n4|2|$4|0|0");
        devices.resources->Overlay("Table/12_specialitem", "1|1|800|1.99");
    });
    OpenShop();
    // "Buy" is found in the names of the coin buttons and of the ads-free button alike, so the
    // count of one covers both kinds.
    EXPECT_THAT(Player::Buttons(), Contains(HasSubstr("Buy")).Times(1));
    OpenAndAwait(PopupType::SpecialItem);
    EXPECT_THAT(Player::Buttons(), Contains(HasSubstr("SpecialbuyClick")).Times(1));
}

TEST_F(ShopTest, TheBoosterOfferPaysFourForEachAdAndChargesNothing) {
    // The button is tapped twice in each case. With a rewarded video that pays 4 once, as the
    // offer closes; with interstitials alone both taps pay, 2 * 4 = 8.
    const struct {
        AdBehaviour rewarded;
        AdBehaviour interstitial;
        int bombs;
        bool staysOpen;
    } cases[] = {{AdBehaviour::Succeed, AdBehaviour::Succeed, 4, false},
                 {AdBehaviour::CloseEarly, AdBehaviour::Succeed, 0, true},
                 // Without a video, an interstitial that is ready pays at each tap, and the offer stays.
                 {AdBehaviour::Unavailable, AdBehaviour::Succeed, 8, true},
                 {AdBehaviour::Unavailable, AdBehaviour::Unavailable, 0, true}};
    for (const auto& ads : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the case's index.
        SCOPED_TRACE(&ads - cases);
        LaunchAt(20, [&ads](Devices&) {
            Settings::Current().remoteConfig.adsActive = 2;
            Settings::Current().ads.rewarded = ads.rewarded;
            Settings::Current().ads.interstitial = ads.interstitial;
        });
        BeginPlay();
        EmptyPockets();
        // Enough for the price of 500 on show, so an unchanged 1000 proves that the gold was left
        // alone and not merely lacking.
        Save().AddGold(1000);
        Player::Wait(3);  // The first interstitial takes a while to load.
        TapAndAwait("UI_ThreeMatch.ButtonClick#1", PopupType::ItemBuy);
        EXPECT_THAT(Player::Texts(), IsSupersetOf({"Bomb", "500"}));

        DoubleTap("ItemBuyPop.itembuy");
        Player::Wait(6);
        EXPECT_EQ(Save().MyItemCnt, (BoosterCounts{0, ads.bombs, 0}));
        EXPECT_EQ(Save().MyGold(), 1000);
        EXPECT_EQ(Popups().IsOpen(PopupType::ItemBuy), ads.staysOpen);
    }
}

TEST_F(ShopTest, AFreeCoinVideoPaysInTurnAndItsCoolDownRunsOut) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    Save().Store(&GameData::FreeRewardnowindex, 1);
    OpenShop();
    // Raised by hand, as if a video had just ended. With indexads untouched the shop must take it
    // for someone else's.
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_EQ(Save().MyGold(), 0) << "the shop didn't ask for that video";

    // Marks the video as one the shop asked for; the test does so again before the second one. The
    // first pays 60 gold and the next in turn a booster, with the gold left at 60.
    Shop().indexads = 1;
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_EQ(Save().MyGold(), 60);
    EXPECT_EQ(Shop().freecointime->text, "10:00");
    Player::Tap("ShopPop.freecoinclick");
    EXPECT_EQ(Popups().Top(), PopupType::Shop) << "ignored during the cool-down";

    // The cool-down of 10:00 is 600 seconds, so the clock is moved by exactly that. The wait of
    // just over a second lets the open shop notice and clear its text.
    GetDevices().clock->Advance(600);
    Player::Wait(1.1);
    EXPECT_EQ(Shop().freecointime->text, "");
    Shop().indexads = 1;
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_EQ(Save().MyItemCnt, (BoosterCounts{1, 0, 0}));
    EXPECT_EQ(Save().MyGold(), 60);
}

TEST_F(ShopTest, ABigHoardOfGoldIsWrittenShort) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    // Written in millions with one decimal: 108,572,190 is 108.57 million, rounded to 108.6M.
    Save().AddGold(108'572'190);
    WorldMapUI::Instance().GoldRefresh();
    OpenShop();
    EXPECT_EQ(Shop().m_nowgold->text, "108.6M");
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, "108.6M");
}

TEST_F(ShopTest, GoldThatLandsWhileTheShopIsOpenIsCountedThereAndFreesTheMap) {
    LaunchOnWorldMap(3);
    EmptyPockets();
    OpenShop();
    // The map is told of the gold while the shop covers it. Both labels must reach 300, and
    // m_isTouch must be true at the end or the map would stay deaf to taps.
    WorldMapUI::Instance().GoldSetting(300);
    Player::Wait(2);
    EXPECT_EQ(Shop().m_nowgold->text, "300");
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, "300");
    EXPECT_TRUE(Manager().m_isTouch);
}

}  // namespace
}  // namespace snackvolt
