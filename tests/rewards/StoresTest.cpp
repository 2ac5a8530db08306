/*
 * Checks the two stores of the reward layer. One sells stage skins for coins or for a video; the
 * other gives a spin for each watched video, and each spin yields one piece of a device. The tests
 * tap the stores' own buttons, wait for the result to be shown, and compare saved data with the
 * texts and sprites on the screen.
 */
#include "RewardsTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "rewards/stores/DeviceStoreHandler.h"
#include "rewards/stores/StoreController.h"
#include "screens/hud/StageBackground.h"

namespace snackvolt {
namespace {

using namespace testing;

class SkinStoreTest : public RewardsTest {
protected:
    // Reads the skin from the sprite that the stage shows, so a choice that is saved but not
    // applied is noticed.
    static std::string StageSkin() {
        return std::string{StageBackground::Instance().Object().Find<SpriteRenderer>()->sprite.Name()};
    }
    static void Buy() {
        Player::Tap("StoreController.buy");
        Player::Wait(7.5);
    }
};

TEST_F(SkinStoreTest, APurchaseChargesOnceAndTheSkinIsKept) {
    StartPlaying({{"CoinCount", 2000}});
    Enter("UIManager.showStore");
    // The purchase is still running when the back key and the second tap arrive, and neither may
    // count. One price of 500 leaves 1500 of the 2000 coins; a second charge at the raised 1225
    // would leave 275.
    Player::Tap("StoreController.buy");
    Back();
    Buy();
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(Data().storeCost.Get(), 1225);
    const int skin = Data().selectedSkin.Get();
    // Which skin is sold is not fixed, so its number is read back and only has to differ from the
    // default.
    EXPECT_THAT(Data().unlockedSkins.Get(), ElementsAre(1, AllOf(skin, Ne(1))));

    Relaunch();
    EXPECT_EQ(StageSkin(), "stage_skin_" + std::to_string(skin));
    BeginPlay();
    Enter("UIManager.showStore");
    EXPECT_THAT(Player::Buttons(), Contains(StartsWith("StoreController.selectSkin")).Times(2));
    Player::Tap("StoreController.selectSkin#1");
    EXPECT_EQ(StageSkin(), "stage_skin_1");
}

TEST_F(SkinStoreTest, VideosUnlockEverySkinOnceAndThenNothingIsSold) {
    ads = AdBehaviour::CloseEarly;
    StartPlaying();
    Enter("UIManager.showStore");
    Buy();
    EXPECT_THAT(Data().unlockedSkins.Get(), ElementsAre(1));

    AdSettings().rewarded = AdBehaviour::Succeed;
    for (int skin = 2; skin <= StoreController::kSkinCount; ++skin)
        Buy();
    // The coins come only now, so that the skins above had to be paid with videos. They would
    // cover the price of 500, but with nothing left to sell they stay untouched, and the videos
    // have not raised the price.
    Data().addCoins(500);
    Buy();
    EXPECT_THAT(Data().unlockedSkins.Get(), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Data().storeCost.Get(), 500);
}

TEST_F(SkinStoreTest, AStoredSkinThatThePlayerCannotHaveReadsAsTheDefault) {
    for (int stored : {-1, 0, 4, 99}) {
        SCOPED_TRACE(stored);
        StartPlaying({{"SelectedSkin", stored}});
        // The numbers outside the range are listed as unlocked on purpose: being on the list must
        // not be enough. The 4 is the opposite case, a real skin that the player does not own.
        Data().unlockedSkins.Set({1, -1, 0, 99});
        Enter("UIManager.showStore");
        EXPECT_EQ(StageSkin(), "stage_skin_1");
    }
}

class DeviceStoreTest : public RewardsTest {
protected:
    static constexpr const char* kSpin = "DeviceStoreHandler.spinStart";

    void OpenWith(const Saved& saved) {
        // The entry to this store shows only in cash mode, so the field has to be set before the
        // start.
        cashMode = true;
        StartPlaying(saved);
        Enter("UIManager.showDeviceStore");
    }
    static DeviceStoreHandler& Store() { return *Rewards().DeviceStoreScreen; }
    // Adds up all devices, because the draw decides which of them gets the piece.
    static int Pieces() {
        int pieces = 0;
        for (int id = 0; id < DeviceStoreHandler::kDeviceCount; ++id)
            pieces += DeviceStoreHandler::getStoreDeviceProgress(id);
        return pieces;
    }
    // The second tap and the back key fall into the running spin and must do nothing, so one call
    // yields one piece.
    static void SpinImpatiently() {
        Player::Tap(kSpin);
        Player::Wait(1);
        Player::Tap(kSpin);
        Back();
        Player::TapWhenReady("DeviceStoreHandler.closeGift");
        Player::Wait(1);
    }
};

TEST_F(DeviceStoreTest, EachWatchedVideoTradesOneSpinForOnePiece) {
    ads = AdBehaviour::CloseEarly;
    OpenWith({});
    Player::Tap(kSpin);
    Player::Wait(6);
    EXPECT_THAT(Player::Texts(), Contains("0/3"));
    EXPECT_TRUE(Rewards().deviceStoreBadge->IsActive());

    AdSettings().rewarded = AdBehaviour::Succeed;
    for (int spins = 1; spins <= 3; ++spins) {
        SpinImpatiently();
        EXPECT_EQ(Pieces(), spins);
    }
    EXPECT_THAT(Player::Texts(), Contains("3/3"));
    // The third piece completes the first goal of 3 and sets the next one to 10. No further spin
    // is on offer, so the badge goes out as well.
    EXPECT_EQ(Store().currentTopNumber.Get(), 10);
    EXPECT_FALSE(Player::CanTap(kSpin));
    EXPECT_FALSE(Rewards().deviceStoreBadge->IsActive());
}

TEST_F(DeviceStoreTest, ACompleteDeviceIsNeverDrawn) {
    Saved saved{{"CurrentTopNumber", 10}, {"TotalSpinReward", 9}};
    // Device 5 lacks four pieces and the others are complete, so each of the four spins has to
    // land on it. After that nothing is left to draw.
    for (int id = 0; id < DeviceStoreHandler::kDeviceCount; ++id)
        saved.emplace_back("StoreDevice" + std::to_string(id), id == 5 ? 6 : 10);
    OpenWith(saved);
    for (int spin = 0; spin < 4; ++spin)
        SpinImpatiently();
    EXPECT_THAT(Player::Texts(), Contains("10/10").Times(8));
    EXPECT_FALSE(Player::CanTap(kSpin));
}

}  // namespace
}  // namespace snackvolt
