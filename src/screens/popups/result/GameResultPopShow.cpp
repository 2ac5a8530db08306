/*
 * Plays the result: stars drop in turn, the gold counts up, the badge for a new best grows and the
 * buttons appear. ResultStarNext shows a star and loads its gold into addgold; the star's
 * animation then calls starEffect and RewardGoldSetting on landing, and ResultStarNext again at
 * its end. A tap on the background sets resultskipchk, which makes these callbacks return early,
 * and writes the final state at once. The counters carry over between calls, so ResetShow has to
 * run before a new show.
 */
#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/Port.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/popups/result/LevelEndScreen.h"

namespace snackvolt {

namespace {

constexpr float kCounterSwell = 1.4f;
constexpr float kCounterSwellSeconds = 0.5f;
constexpr float kButtonDelay = 0.5f;
constexpr float kShakeScale = 1.05f;
constexpr float kShakeSeconds = 0.03f;
// Each delay is waited out before the burst of the same index, so the bursts start 0.3, 0.5 and
// 0.7 s into the routine. There must be one for each entry of m_newscoreeffect.
constexpr float kBurstDelays[] = {0.3f, 0.2f, 0.2f};
constexpr int kBadgeGrowthFrames = 30;
constexpr float kBadgeGrowthPerFrame = 3;

}  // namespace

void GameResultPop::ResetShow() {
    nowcnt = nowgold = addgold = StartCount = bgclickcnt = 0;
    resultskipchk = false;
    for (GameObject* hidden :
         {&rewardtruck->Object(), restart, nextlevel, newscore, truckgoldani, AdCoverObj})
        hidden->SetActive(false);
    for (GameObject* star : m_resultstar)
        star->SetActive(false);
    StopStarBursts();
    for (ParticleSystem* burst : m_newscoreeffect)
        burst->Stop();
    myfoodtruck->SetBool("STOP_CHK", true);
    // A shake may have been cut off while the sheet was enlarged.
    m_Sheet->SetScale(1);
    ShowGold(0);
}

// nowcnt is the number of stars shown and thus the index of the next one. It has gone up by the
// time a star lands, which is why starEffect uses nowcnt - 1. The chain ends once nowcnt reaches
// starcnt.
void GameResultPop::ResultStarNext() {
    if (resultskipchk || nowcnt >= starcnt) return;
    addgold = rewardstarlist[nowcnt];
    m_resultstar[nowcnt++]->SetActive(true);
}

void GameResultPop::starEffect() {
    if (resultskipchk) return;
    if (nowcnt > 0) {
        effectstar[nowcnt - 1]->Play();
        SoundManager::Instance().PlayEffect(fmt::format("star{}", nowcnt));
    }
    Shake();
    // Only the landing of the last star goes on from here, and only once, as bgclickcnt is set
    // right after.
    if (nowcnt != starcnt || bgclickcnt > 0) return;

    bgclickcnt = 1;
    playbuttondisplay();
    // The handle is kept so that BgClickEvent can stop the routine.
    if (BestScorechk()) m_NewBestShow = StartRoutine(Co_NewBest());
    CompareScoreAchievement();
}

void GameResultPop::RewardGoldSetting() {
    if (!resultskipchk) StartRoutine(Co_CountUp());
}

Routine GameResultPop::Co_CountUp() {
    // Stars land 0.5 s apart, as long as the label stays swollen. The number lets only the latest
    // count shrink it, so an older one does not undo the swelling of the next star.
    const int step = ++StartCount;
    // Taking the amount and clearing it together keeps it from being counted twice.
    const int added = std::exchange(addgold, 0);
    nowgold += added;
    ShowGold(nowgold);
    if (added > 0) rewardgold->Object().SetScale(kCounterSwell);
    co_await Seconds{kCounterSwellSeconds};
    if (step == StartCount) rewardgold->Object().SetScale(1);
    if (StartCount >= GameData::kMaxStars && nowgold == 0) AdCoverObj->SetActive(true);
}

Routine GameResultPop::Co_NewBest() {
    for (std::size_t burst = 0; burst < m_newscoreeffect.size(); ++burst) {
        co_await Seconds{kBurstDelays[burst]};
        m_newscoreeffect[burst]->Play();
    }
    // Runs 31 steps, from kBadgeHeight - 90 up to the full height at framesLeft 0. It counts
    // frames, so its duration depends on the frame rate.
    for (int framesLeft = kBadgeGrowthFrames; framesLeft >= 0; --framesLeft) {
        ShowBadge(kBadgeHeight - kBadgeGrowthPerFrame * framesLeft);
        co_await NextFrame{};
    }
}

void GameResultPop::playbuttondisplay() {
    StartRoutine(ButtonDiaplay());
}

Routine GameResultPop::ButtonDiaplay() {
    co_await Seconds{kButtonDelay};
    restart->SetActive(true);
    // Where there is a level-end screen, that is the way on.
    nextlevel->SetActive(Port<LevelEndScreen>::Find() == nullptr);
}

void GameResultPop::BgClickEvent() {
    // The flag must be set before the stars are shown: their clips still play, and their events
    // would otherwise count gold and start the buttons again. Later taps end here.
    if (std::exchange(resultskipchk, true)) return;
    ShowAllStars();
    StopStarBursts();
    if (starcnt == GameData::kMaxStars) rewardtruck->Object().SetActive(false);
    StopTruckGold();
    Popup_Manager::Instance().adddisplaysetting();
    if (BestScorechk()) {
        // Stopped before the badge gets its full size, since the routine would go on setting
        // smaller heights.
        m_NewBestShow.Stop();
        m_newscoreeffect[0]->Stop();
        m_newscoreeffect[1]->Stop();
        ShowBadge(kBadgeHeight);
    }
    ShowGold(nowgold = totalrewardgold);
    if (totalrewardgold <= 0) AdCoverObj->SetActive(true);
    CompareScoreAchievement();
    playbuttondisplay();
}

void GameResultPop::BgClickEventback() {
    if (bgclickcnt == 0) {
        bgclickcnt = 1;
        ShowAllStars();
        addgold = 0;
        ShowGold(nowgold = totalrewardgold);
        playbuttondisplay();
    } else if (bgclickcnt == 1) {
        bgclickcnt = 2;
        StopTruckGold();
        StopStarBursts();
    }
}

void GameResultPop::truckgoldplusani() {
    if (resultskipchk) return;
    myfoodtruck->SetBool("ABILITY_CHK", true);
    truckgoldani->SetActive(true);
}

void GameResultPop::truckgoldplusaniend() {
    // Comes before the check, so the coin is put away even if the show was skipped while it flew.
    StopTruckGold();
    if (resultskipchk) return;
    // The player drives the first truck of the table.
    const auto& trucks = TableDataManager::Instance().m_Foodtruck;
    addgold = trucks.empty() ? 0 : trucks.front().goldplus;
    StartRoutine(Co_CountUp());
    playbuttondisplay();
}

void GameResultPop::ShowAllStars() {
    // One shake stands for all the stars that were still missing; with none missing the sheet
    // stays still.
    if (nowcnt < starcnt) Shake();
    for (; nowcnt < starcnt; ++nowcnt)
        m_resultstar[nowcnt]->SetActive(true);
}

void GameResultPop::StopStarBursts() {
    for (ParticleSystem* burst : effectstar)
        burst->Stop();
}

void GameResultPop::StopTruckGold() {
    myfoodtruck->SetBool("ABILITY_CHK", false);
    truckgoldani->SetActive(false);
}

void GameResultPop::ShowGold(int gold) {
    rewardgold->text = fmt::format("+{0}", gold);
    rewardgold->Object().SetScale(1);
}

void GameResultPop::ShowBadge(float height) {
    newscore->SetActive(true);
    // Heights become a scale relative to the built size: kBadgeHeight gives 1.
    newscore->SetScale(height / kBadgeHeight);
}

void GameResultPop::Shake() {
    m_Sheet->SetScale(kShakeScale);
    After(kShakeSeconds, [this] { m_Sheet->SetScale(1); });
}

void GameResultPop::CompareScoreAchievement() const {
    GameManager::Instance().GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
}

}  // namespace snackvolt
