/*
 * Exercises the layer of reward buttons and screens that lies over the stage. Opening a screen
 * pauses the match and closing it lets play go on, and the buttons give way to popups, the
 * tutorial and aiming. Other tests compare the balances, prices and badges with the stored values.
 * The last one walks through the reward screens in six languages, with and without cash mode, and
 * audits their labels.
 */
#include "RewardsTest.h"
#include "core/kit/Caption.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "engine/text/LabelAudit.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/offers/BonusController.h"
#include "rewards/scratch/ScratchManager.h"
#include "rewards/stores/StoreController.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/tutorial/TutorialManager.h"

namespace snackvolt {
namespace {

using namespace testing;

// The last entry shows only in cash mode, so a test that loops over all three has to set cashMode
// first.
constexpr const char* kEntries[] = {"UIManager.showSpin", "UIManager.showStore", "UIManager.showDeviceStore"};

using UIManagerTest = RewardsTest;

TEST_F(UIManagerTest, AScreenPausesTheStageUntilTheBackKeyClosesIt) {
    cashMode = true;
    StartPlaying();
    for (const char* entry : kEntries) {
        SCOPED_TRACE(entry);
        // A plain tap, because Enter waits a second and the transition would be over before the
        // back key is tried.
        Player::Tap(entry);
        EXPECT_EQ(Match().m_MatchState, MatchState::Pausing);
        // Neither half of the transition lets the key through.
        for (int half = 0; half < 2; ++half) {
            Back();
            Player::Wait(0.27);
        }
        // After two waits of 0.27 the screen stands open. It offers its own way out, and the
        // entries beneath it are out of reach, so a second screen cannot be opened on top.
        EXPECT_THAT(Player::Buttons(),
                    AllOf(Contains(StartsWith("UIManager.hide")), Each(Not(HasSubstr("show")))));
        Back();
        Player::Wait(0.6);
        EXPECT_FALSE(Rewards().IsAnyScreenOpen());
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_TRUE(Match().IsWaitingForMove());
    }
}

TEST_F(UIManagerTest, NoScreenOpensDuringATurnOrRevivesAFinishedStage) {
    StartPlaying();
    {
        const TurnHold turn = Match().HoldTurn();
        Enter("UIManager.showSpin");
        EXPECT_FALSE(Rewards().IsAnyScreenOpen());
    }
    Enter("UIManager.showSpin");
    // The stage ends while the screen is open. Closing the screen must leave that state alone
    // instead of setting the match going again.
    Match().m_MatchState = MatchState::GameFail;
    Player::Tap("UIManager.hideSpin");
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
}

TEST_F(UIManagerTest, TheButtonsLieUnderPopupsTutorialAndAiming) {
    const auto noRewardButton = Not(Contains(StartsWith("UIManager.")));
    // Stage 1 brings the goal popup first and the tutorial after it, so one launch covers both.
    LaunchWith({}, 1);
    EXPECT_THAT(Player::Buttons(), noRewardButton);
    Player::Tap("MissionPop.Click_MissionPop");
    Player::Wait(2);
    ASSERT_TRUE(TutorialManager::Instance().isTutorial);
    EXPECT_THAT(Player::Buttons(), noRewardButton);

    StartPlaying({}, 30);
    // Choosing the hammer puts the board into aiming, which has to hide the buttons too.
    UI_ThreeMatch::Instance().CashItemSelect(CashItem::Hammer);
    Player::Wait(1);
    EXPECT_THAT(Player::Buttons(), noRewardButton);
}

TEST_F(UIManagerTest, DollarsAndDevicesShowOnlyInCashMode) {
    StartPlaying();
    EXPECT_FALSE(Player::CanTap("UIManager.showDeviceStore"));
    EXPECT_THAT(Player::Texts(), Each(Not(HasSubstr("$"))));
    GlobalDataHandler::setPayPalActive(true);
    // The flag changed after the layer was set up, so the layer is told to look at it again.
    Rewards().checkUI();
    EXPECT_TRUE(Player::CanTap("UIManager.showDeviceStore"));
    EXPECT_THAT(Player::Texts(), Contains("$0.000"));
}

TEST_F(UIManagerTest, ABigBalanceIsWrittenShortOnEveryScreen) {
    // 108,572,190 is 108.57 million, which rounds to 108.6M.
    StartPlaying({{"CoinCount", 108'572'190}});
    EXPECT_THAT(Player::Texts(), Contains("108.6M"));
    for (const char* entry : {"UIManager.showSpin", "UIManager.showStore"}) {
        Enter(entry);
        EXPECT_THAT(Player::Texts(), Contains("108.6M")) << entry;
        Back();
        Player::Wait(0.6);
    }
}

TEST_F(UIManagerTest, TheVideoBonusPaysAndTheStatusFollows) {
    // The bonus equals the price of a spin. With no coins the spin badge is off; the 1500 from the
    // video just cover the price and turn it on. The next bonus is a tenth higher, 1650.
    StartPlaying({{"CashReward", 1500}, {"SpinCost", 1500}});
    EXPECT_EQ(Rewards().videoBonusText->text, "1500");
    EXPECT_FALSE(Rewards().spinBadge->IsActive());

    Player::Tap("UIManager.videoBonus");
    ASSERT_TRUE(Player::WaitUntil([] { return Coins() == 1500; }));
    EXPECT_EQ(Rewards().videoBonusText->text, "1650");
    AdSettings().rewarded = AdBehaviour::Unavailable;
    // Gives the layer time to notice that videos have run out. The button then goes dead but keeps
    // its amount.
    Player::Wait(1.1);
    EXPECT_EQ(Rewards().videoBonusText->text, "1650");
    EXPECT_TRUE(Rewards().spinBadge->IsActive());
    EXPECT_FALSE(Player::CanTap("UIManager.videoBonus"));
}

/// Walks through every screen of the layer.
class EveryRewardScreenTest : public RewardsTest, public WithParamInterface<const char*> {
protected:
    void Inspect(const char* screen) const {
        SCOPED_TRACE(screen);
        Player::Wait(1);
        EXPECT_THAT(AuditLabels(), IsEmpty());
        // The note that the money has no cash value must be there in cash mode and missing outside
        // it.
        EXPECT_EQ(std::ranges::count(Player::Texts(), LocalText(RewardText::kNoCashValue)) > 0, cashMode);
    }
    void InspectAndLeave(const char* screen) const {
        Inspect(screen);
        Back();
        Player::Wait(1);
    }
};

TEST_P(EveryRewardScreenTest, TheTextsFitAndPlayMoneySaysSo) {
    for (const bool isCashMode : {false, true}) {
        cashMode = isCashMode;
        // Without coins the wheel can only be turned for a video, and with 123,456 it is paid in
        // coins, so the two rounds show both faces of its button.
        StartPlaying({{"StartNoVid", 3}, {"RewardCount", 1}, {"CoinCount", cashMode ? 0 : 123'456}});
        TableDataManager::Instance().LocalTextSetting(GetParam());
        // The stage bar was built before the language changed, so its texts are refreshed by hand.
        Kit::RefreshTexts(*Rewards().stageBar);
        ScratchManager::Instance().activateDailyReward();
        InspectAndLeave("scratch card");
        // The bubble and the button are brought up together, so one audit covers both.
        BonusController::Instance().activatePaypalBubble();
        BonusController::Instance().initiatePaypalBonus();
        Inspect("offers");
        for (const char* entry : {"UIManager.showSpin", "UIManager.showStore"}) {
            Enter(entry);
            InspectAndLeave(entry);
        }
        if (cashMode) {
            Enter("optionpopup.OnClick");
            InspectAndLeave("balance");
            Enter("UIManager.showDeviceStore");
            Player::Tap("DeviceStoreHandler.spinStart");
            // Long enough for the video and the spin, so that the new piece is on show.
            Player::Wait(6);
            // The first back key closes only the new piece. The store beneath it is then inspected
            // and left in its turn.
            InspectAndLeave("new piece");
            InspectAndLeave("device store");
        }
        Win();
        Inspect("level end");
    }
}

INSTANTIATE_TEST_SUITE_P(Language, EveryRewardScreenTest, Values("en", "ja", "zh_TW", "zh_CN", "de", "fr"));

}  // namespace
}  // namespace snackvolt
