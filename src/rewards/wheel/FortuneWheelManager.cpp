/*
 * Runs a spin of the wheel from purchase to prize. TurnWheel has the button take the payment, and
 * postTurnWheel then draws the winning sector before the wheel moves. Update only plays the turn
 * towards that result. When it ends, GiveAwardByAngle reads the sector back from the final angle
 * and RewardCoins pays it, after which checkPreSpin offers the next spin. _isStarted marks the
 * time in between and keeps a second spin from starting.
 */
#include "rewards/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/text/AbbrevationUtility.h"
#include "rewards/common/BuyButton.h"
#include "rewards/common/EndAnimator.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr int kFullTurn = 360;
constexpr int kTurnsPerSpin = 8;
constexpr float kSpinSeconds = 4;
constexpr float kTickDegrees = 45;
// Has to stay shorter than the spin, because the prize is read from the sectors when the wheel
// stops, and should be the refilled amount.
constexpr float kRefillDelay = 0.5f;
/// One spin in this many ends on a big sector.
constexpr int kBigOdds = 6;
constexpr int kBigDraw = 2;
constexpr int kConsolationCoins = 10;

// Eases from 0 to 1 with no speed at either end, and passes 0.5 halfway. It expects u within 0 to
// 1.
float SmootherStep(float u) {
    return u * u * u * (u * (6 * u - 15) + 10);
}

}  // namespace

void FortuneWheelManager::OnEnable() {
    setSector();
    checkPreSpin();
    KeepAmountsUpright();
}

void FortuneWheelManager::KeepAmountsUpright() {
    for (std::size_t index = 0; index < sectors.size(); ++index)
        sectors[index].amount->Object().localRotation =
            -(static_cast<float>(kSectors[index].angle) + Circle->localRotation);
}

void FortuneWheelManager::setSector() {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    for (int index = 0; index < std::ssize(sectors); ++index) {
        Sector& sector = sectors[index];
        const bool isBig = index < kBigSectors;
        if (isBig && GlobalDataHandler::isPayPalActive()) {
            sector.currency = Currency::Dollars;
            sector.reward = data.paypalReward.Get();
            sector.amount->text = DollarRewardText();
        } else {
            // Multiplies in 64 bits before dividing, since 400 percent of a high price would
            // overflow an int. Fractions are dropped: a price of 25 at 150 percent gives 37.
            const std::int64_t coins = std::int64_t{data.spinCost.Get()} * kSectors[index].pricePercent / 100;
            sector.currency = Currency::Coins;
            // The upper limit keeps the later cast to int in RewardCoins within range.
            sector.reward = std::clamp<double>(coins, 0, std::numeric_limits<int>::max());
            sector.amount->text = AbbrevationUtility::AbbreviateNumber(sector.reward);
        }
        sector.picture->sprite = isBig ? PileOf(sector.currency) : IconOf(sector.currency);
    }
}

void FortuneWheelManager::checkPreSpin() {
    TurnButton->Offer(GlobalDataHandler::Instance().spinCost.Get());
    closeButton->SetInteractable(true);
}

void FortuneWheelManager::TurnWheel() {
    if (_isStarted) return;
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    TurnButton->Buy(
        *this, data.spinCost.Get(), [this] { postTurnWheel(); }, [&data] { data.redeemSpinCost(); });
}

void FortuneWheelManager::postTurnWheel() {
    // By then a paid spin has raised the price, and with it the prizes.
    After(kRefillDelay, [this] { setSector(); });
    TurnButton->ShowInactive();
    closeButton->SetInteractable(false);

    Random& random = Random::Rules();
    // Picks the group first, then one of its four sectors evenly. A given big sector comes up once
    // in 24 spins, a small one five times in 24.
    const int first = random.Range(0, kBigOdds) == kBigDraw ? 0 : kBigSectors;
    const int angle = kSectors[random.Range(first, first + kBigSectors)].angle;
    // The target counts from zero and not from where the wheel last stopped, so its remainder
    // names the sector. For 135 it is -3015, and fmod by 360 leaves -135.
    _finalAngle = static_cast<float>(-(angle + kTurnsPerSpin * kFullTurn));
    _currentLerpRotationTime = 0;
    tickAngle = -kTickDegrees;
    _isStarted = true;
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += Time::Delta();
    if (_currentLerpRotationTime > kSpinSeconds) {
        _isStarted = false;
        // Sets the exact angle, as the last eased frame may fall short of it. The next spin starts
        // from here.
        Circle->localRotation = _startAngle = std::fmod(_finalAngle, static_cast<float>(kFullTurn));
        KeepAmountsUpright();
        GiveAwardByAngle();
        return;
    }
    const float rotation =
        Lerp(_startAngle, _finalAngle, SmootherStep(_currentLerpRotationTime / kSpinSeconds));
    Circle->localRotation = rotation;
    KeepAmountsUpright();
    if (rotation >= tickAngle) return;
    // Counts on from the present rotation, so a frame that passes several steps ticks once. A tick
    // at -50 puts the next one beyond -95.
    tickAngle = rotation - kTickDegrees;
    Vibrate(Haptic::Medium);
    SoundManager::Instance().PlayEffect("wheel_tick");
    pointer->Play("Flick");
}

void FortuneWheelManager::GiveAwardByAngle() {
    const int turned = -static_cast<int>(_startAngle);
    for (std::size_t index = 0; index < sectors.size(); ++index) {
        // The remainder makes the sector of 360 match a wheel that stopped at 0.
        if (kSectors[index].angle % kFullTurn != turned) continue;
        RewardCoins(sectors[index].reward, sectors[index].currency == Currency::Dollars);
        return;
    }
    RewardCoins(kConsolationCoins, false);
}

void FortuneWheelManager::RewardCoins(double awardCoins, bool payapl) {
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    Vibrate(Haptic::Success);
    if (payapl) {
        Restart(*noteSpawnner.dollars);
        data.addPaypal(static_cast<float>(awardCoins));
        data.redeemPaypalReward();
    } else {
        Restart(*noteSpawnner.coins);
        data.addCoins(static_cast<int>(awardCoins));
    }
    SoundManager::Instance().PlayEffect("wheel_win");
    checkPreSpin();
}

}  // namespace snackvolt
