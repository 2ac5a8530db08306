/*
 * Opens the result of a stage and handles its buttons, the rewarded video and the truck prize.
 * Init clears what the last showing left, then records, pays and looks for a next stage, and only
 * after that fills in the texts and starts the stars. The buttons that leave set flags on the
 * shared managers first and then close through the parent popup.
 */
#include "screens/popups/result/GameResultPop.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/Port.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/result/LevelEndScreen.h"
#include "screens/popups/stage/LeavingStage.h"
#include "screens/world/StageItemManager.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {

namespace {

constexpr float kFirstStarDelay = 0.5f;
constexpr float kRewardTruckDelay = 0.7f;

void OpenLevelEndScreen() {
    if (LevelEndScreen* screen = Port<LevelEndScreen>::Find()) screen->loadNextLevel();
}

}  // namespace

void GameResultPop::OnEnable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Subscribe(*this, [this] { RewardedAdCompletedHandler(); });
    After(0, OpenLevelEndScreen);
}

void GameResultPop::OnDisable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Unsubscribe(*this);
    if (LevelEndScreen* screen = Port<LevelEndScreen>::Find()) screen->Dismiss();
}

void GameResultPop::Init() {
    nextlevelclickchk = false;
    rewardtruckindex = indexads = 0;
    GameManager::Instance().m_restatchk = false;
    ResetShow();

    RecordScoreAndStars();
    rewardachive();
    NextStageSetting();

    titletxt->text = PlayedStageTitle();
    myscore->text = fmt::format("Score : {0}", nowscore);
    After(kFirstStarDelay, [this] { ResultStarNext(); });
}

void GameResultPop::OnUncovered() {
    if (!GameManager::Instance().gameresultchk) playbuttondisplay();
}

void GameResultPop::restartclick() {
    // The advert gets an empty action, so the restart doesn't depend on how it ends.
    if (Varnix::AdsManager::InterIsReady()) Varnix::AdsManager::ShowInterstitial(Action{});
    GameManager::Instance().m_restatchk = true;
    ParentPop().ComeBackGame();
}

void GameResultPop::PlayExit() {
    StageItemManager::Instance().playExitchk = true;
    BannerAd::Hide();
    Popup_Manager::Instance().adddisplaysetting();
    ParentPop().MoveToBottom(StageExit::WorldMap);
}

void GameResultPop::nextlevelclick() {
    BannerAd::Hide();
    // The exchange stands last, so a tap refused by the first two tests doesn't use up the one
    // that counts. The flag then holds until the next Init.
    if (!IsLive() || IsClosing() || std::exchange(nextlevelclickchk, true)) return;
    // After the last stage the map is entered as by the exit button, which brings its music back.
    if (!m_OpensNextStage && GameManager::Instance().newstageclear)
        StageItemManager::Instance().playExitchk = true;
    ParentPop().MoveToBottom(m_OpensNextStage ? StageExit::NextStage : StageExit::WorldMap);
}

void GameResultPop::OnAdditionalCoinButtonClick() {
    if (AdCoverObj->IsActiveSelf()) return;
    AdCoverObj->SetActive(true);
    if (!Varnix::AdsManager::RewardIsReady()) return;
    // Marks the video as asked for here. The completion handler ignores any video that ends
    // without this mark.
    indexads = 1;
    Varnix::AdsManager::ShowRewarded();
}

void GameResultPop::RewardedAdCompletedHandler() {
    // Takes the mark away as it reads it, so a second completion event pays nothing.
    if (std::exchange(indexads, 0) != 1) return;
    ShowAllStars();
    nowgold = kVideoMultiplier * totalrewardgold;
    addgold = 0;
    StartRoutine(Co_CountUp());
    // The star gold was paid on opening, so only the difference is added: with 30 from the stars
    // the counter goes to 150, and 120 is paid.
    GameManager::Instance().m_GameData.AddGold(nowgold - totalrewardgold);
    resultskipchk = true;
    playbuttondisplay();
}

void GameResultPop::RewardTruckSetting() {
    const int firstStage = GameManager::Instance().m_rewardtrucklevel;
    const int stage = MatchManager::Instance().m_StageIndex;
    // No truck for a stage before the first truck level, or for one that already had all its
    // stars.
    if (stage < firstStage || beforestarcnt >= GameData::kMaxStars) return;
    const auto& trucks = TableDataManager::Instance().m_Foodtruck;
    // Goes from the last row down and takes the first that fits. With a first level of 10 and
    // stage 25, rows that open at 5, 12, 20 and 30 give the one at 20. The index is signed so that
    // it can pass below 0 and end the loop.
    for (int row = static_cast<int>(trucks.size()) - 1; row >= 0; --row) {
        if (trucks[row].openlevel < firstStage || trucks[row].openlevel > stage) continue;
        rewardtruckindex = row;
        rewardtruck->sprite = std::to_string(trucks[row].grade);
        rewardtruck->Object().SetActive(true);
        return;
    }
}

Routine GameResultPop::RewardFoodTruck() {
    co_await Seconds{kRewardTruckDelay};
    StopStarBursts();
    // Set before the prize popup opens, so the show already counts as skipped when this one is
    // uncovered again.
    resultskipchk = true;
    Popup_Manager::Instance().Open(PopupType::RewardTruck);
}

}  // namespace snackvolt
