/*
 * Checks the prize box that flies over the stage: when a flight starts, what a declined or a
 * watched video does to the player's stock, and how the prize is drawn. The tests set the box's
 * fields themselves and raise OnCompleteRewardVideo by hand, so no ad has to play.
 */
#include "RewardsTest.h"
#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "rewards/prizebox/RewardBox.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {
namespace {

using namespace testing;

class RewardBoxTest : public RewardsTest {
protected:
    static RewardBox& Box() { return RewardBox::Instance(); }
};

TEST_F(RewardBoxTest, AFlightComesOnlyWhenLaunchedAndItsPrizeCanBeDeclined) {
    StartPlaying();
    Box().Percentage = 100;
    Box().ReStart();
    Player::Wait(125);
    // Shows that the start delay has really run out, so the next check does not pass merely
    // because it came too early. Even with Percentage at 100, no flight starts by itself.
    EXPECT_GT(Box().m_Time, Box().m_StartDelayTiem);
    EXPECT_FALSE(Box().isPaly);

    Box().PlayRewardBox(false);
    Player::Wait(10);
    EXPECT_EQ(Box().m_ShaftObj->localPosition.x, 0);
    Player::Wait(13.1);
    EXPECT_FALSE(Box().m_RewardBoxObj->IsActive());

    const int gold = Save().MyGold();
    Box().PlayRewardBox(false);
    Player::Wait(10);
    Player::Tap("RewardBox.OnCLickButton");
    Await(PopupType::TwoButton);
    Back();
    LetClose();
    // The video's completion arrives after the prize was declined, and must pay nothing.
    Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    EXPECT_FALSE(Box().isPaly);
    EXPECT_EQ(Save().MyGold(), gold);
}

TEST_F(RewardBoxTest, AVideoPaysEachKindOfPrizeOnce) {
    StartPlaying();
    const int gold = Save().MyGold();
    const int bombs = Save().MyItemCnt[1];
    const int moves = Match().m_CSD.limit_Move;
    const FreeBox prizes[] = {{.type = FreeBox::kMoves, .kind = "icon_plus", .reward = 3},
                              {.type = FreeBox::kBooster, .kind = "booster_02", .reward = 1},
                              {.type = FreeBox::kGold, .kind = "gold_01", .reward = 50}};
    for (const FreeBox& prize : prizes) {
        Box().m_CurrentReward = &prize;
        // Set anew for each prize, before the event. The event then comes twice and only the first
        // may pay, so moves rise by 3 and not 6, and gold by 50 and not 100.
        Box().indexads = 1;
        Varnix::AdsManager::OnCompleteRewardVideo.Raise();
        Varnix::AdsManager::OnCompleteRewardVideo.Raise();
    }
    Await(PopupType::OneButton);
    EXPECT_EQ(Match().m_CSD.limit_Move, moves + 3);
    EXPECT_EQ(Save().MyItemCnt[1], bombs + 1);
    EXPECT_EQ(Save().MyGold(), gold + 50);
}

TEST_F(RewardBoxTest, EachDrawGoesByItsOwnRates) {
    StartPlaying();
    // Zero rates make the draw certain. PlayRewardBox(false) goes by rate1 and can only give index
    // 1, PlayRewardBox(true) goes by rate2 and can only give index 2, and index 3 never comes.
    TableDataManager::Instance().m_FreeBoxlist = {{.index = 1, .rate1 = 5, .rate2 = 0},
                                                  {.index = 2, .rate1 = 0, .rate2 = 5},
                                                  {.index = 3, .rate1 = 0, .rate2 = 0}};
    for (const bool isMoveChoose : {false, true, false, true}) {
        Box().PlayRewardBox(isMoveChoose);
        EXPECT_EQ(Box().m_CurrentReward->index, isMoveChoose ? 2 : 1);
    }
}

}  // namespace
}  // namespace snackvolt
