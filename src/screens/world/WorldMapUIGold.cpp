#include <algorithm>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Label.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/world/WorldMapUI.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {

// The HUD's counters, and the gold that a video earns.

namespace {

constexpr int kNoVideoText = 199;

/// How much the counter rises each frame, so that no amount takes much longer than a second.
int CountingStep(int amount) {
    struct Pace {
        int upTo;
        int step;
    };
    constexpr Pace kPaces[] = {{99, 20}, {499, 50}, {5000, 200}, {49'999, 1000}, {499'999, 10'000}};
    constexpr int kFastest = 50'000;
    const auto pace = std::ranges::lower_bound(kPaces, amount, {}, &Pace::upTo);
    return pace != std::end(kPaces) ? pace->step : kFastest;
}

}  // namespace

void WorldMapUI::GoldRefresh() {
    MyGold->text = std::to_string(GameManager::Instance().m_GameData.MyGold());
}

void WorldMapUI::StarReFresh() {
    MyStar->text = std::to_string(GameManager::Instance().m_GameData.MyStar);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    GameManager& game = GameManager::Instance();
    game.m_GameData.AddGold(rewardmoney);
    addmoney = rewardmoney;
    if (game.GetGameState() != GAMESTATE::WorldMap) return;
    game.m_isTouch = false;
    dailyrewardgold->SetActive(true);
}

void WorldMapUI::AddMyGold() {
    dailyrewardgold->SetActive(false);
    MyGold->size = kCountingGoldSize;
    SoundManager::Instance().PlayEffect("coin");
    m_CountUp.Stop();
    m_CountUp = StartRoutine(moneyadd(CountingStep(addmoney)));
}

Routine WorldMapUI::moneyadd(int movegab) {
    GameManager& game = GameManager::Instance();
    std::int64_t nowMoney = game.m_GameData.MyGold() - addmoney;
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        MyGold->text = std::to_string(nowMoney);
        co_await NextFrame{};
    }
    co_await NextFrame{};

    GoldRefresh();
    ShowGoldAtRest();
    game.m_isTouch = true;
    NextMovechk();
}

void WorldMapUI::ShowGoldAtRest() {
    MyGold->size = kGoldSize;
}

void WorldMapUI::ShowFreeCoinReady(bool ready) {
    freecoin->GetAnimator().SetBool("IDLE_ANI", ready);
    freecoin->GetAnimator().SetBool("IDLE_STOP", !ready);
    freecoineffect->SetActive(ready);
}

void WorldMapUI::FreeCoinSetting() {
    if (!Varnix::AdsManager::RewardIsReady())
        ShowFreeCoinReady(false);
    else if (TimeManager::Instance().freecoinchk)
        VideoRewardResultSetting();
    else
        freecoindisplay();
}

void WorldMapUI::freecoindisplay() {
    ShowFreeCoinReady(true);
    freecointime->Object().SetActive(false);
}

void WorldMapUI::freecointimedisplay(const std::string& time) {
    freecointime->text = time;
}

void WorldMapUI::freecoinclick() {
    if (!GameManager::Instance().m_isTouch) return;
    if (!Varnix::AdsManager::RewardIsReady()) return NoticePop::Show(LocalText(kNoVideoText));
    if (TimeManager::Instance().freecoinchk) return;
    indexads = 1;
    Varnix::AdsManager::ShowRewarded();
}

void WorldMapUI::RewardedAdCompletedHandler() {
    if (indexads != 1) return;
    indexads = 0;
    VideoRewardResultSetting();
    FreeCoinRewardResult();
}

void WorldMapUI::VideoRewardResultSetting() {
    TimeManager::Instance().freecoinchk = true;
    ShowFreeCoinReady(false);
    freecointime->Object().SetActive(true);
}

void WorldMapUI::FreeCoinRewardResult() {
    GameManager& game = GameManager::Instance();
    game.m_adsRewardchk = false;
    const auto& rewards = TableDataManager::Instance().m_FreeRewardlist;
    const int row = game.m_GameData.FreeRewardnowindex;
    TimeManager::Instance().StartFreeCoinCoolDown();
    if (row < 0 || row >= std::ssize(rewards)) return;

    if (rewards[row].type == FreeReward::kGold) GoldSetting(rewards[row].reward);
    if (rewards[row].type == FreeReward::kBooster) {
        game.m_adsRewardchk = true;
        Popup_Manager::Instance().Open(PopupType::DailyReward);
    }
}

}  // namespace snackvolt
