/*
 * Turns joined blocks into level progress and into a streak bonus. joinBlock changes the stored
 * level value, while Update only eases the drawn bar towards it, so the two differ for a moment. A
 * full bar shuts out further joins until levelUp has run.
 */
#include "rewards/effects/ScoreCounter.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/offers/BonusController.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr float kFillRate = 2;
constexpr float kStreakSeconds = 3.5f;
constexpr float kStreakOver = 0.1f;
constexpr int kPraisedStreak = 4;
constexpr float kSmallestGain = 0.085f;
constexpr float kLargestGain = 0.1f;
constexpr float kLevelUpDelay = 1;

GlobalDataHandler& Data() {
    return GlobalDataHandler::Instance();
}

}  // namespace

void ScoreCounter::ShowLevel() {
    levelText.text = "LEVEL" + std::to_string(Data().levelCleared.Get() + 1);
    fill.fillAmount = Data().currentLevelVal.Get();
}

void ScoreCounter::Update() {
    fill.fillAmount = Lerp(fill.fillAmount, Data().currentLevelVal.Get(), kFillRate * Time::Delta());
    if (bonusTimer > 0) bonusTimer -= Time::Delta();
}

void ScoreCounter::joinBlock() {
    if (isLevelUp) return;
    // The first join counts whatever the timer says. Later ones count only while more than 0.1 of
    // the 3.5 seconds is left, that is, within about 3.4 seconds of the last join.
    if (bonusTimer > kStreakOver || bonusCount == 0) ++bonusCount;
    bonusTimer = kStreakSeconds;
    if (bonusCount >= kPraisedStreak) {
        resetBonus();
        BonusController::Instance().initiatePaypalBonus();
        Restart(confetti);
    }

    auto& filled = Data().currentLevelVal;
    // Fullness is tested before the gain is added: a join that lifts 0.95 to 1.04 only stores
    // that, and the next join clamps it to 1 and starts the level-up.
    if (filled.Get() >= 1) {
        isLevelUp = true;
        filled.Set(1);
        After(kLevelUpDelay, [this] { levelUp(); });
    } else {
        filled.Set(filled.Get() + Random::Rules().Range(kSmallestGain, kLargestGain));
    }
}

void ScoreCounter::resetBonus() {
    bonusCount = 0;
    bonusTimer = 0;
}

void ScoreCounter::levelUp() {
    isLevelUp = false;
    Data().currentLevelVal.Set(0);
    Data().levelCleared.Set(Data().levelCleared.Get() + 1);
    ShowLevel();
    endScreen.SetActive(true);
    Restart(confetti);
}

}  // namespace snackvolt
