/*
 * Keeps the balances, prices and rewards in preferences, where setting a balance also refreshes
 * its label and setting the cleared level may open the rate box. On Awake it starts the outside
 * services, so Services must already exist. A completed fetch of the remote configuration comes
 * back through SetValues.
 */
#include "services/GlobalDataHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Port.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"
#include "services/RewardScreens.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/outside/AdsService.h"
#include "services/outside/AnalyticsService.h"
#include "services/outside/RemoteConfig.h"

namespace snackvolt {
namespace {

constexpr std::string_view kCashModeKey = "IsPayPalActive";

constexpr float kPaypalRewardDecay = 0.98299f;
// In per cent, so that the integer part of a product is exact.
constexpr int kCashRewardGrowth = 110;
constexpr int kSpinCostGrowth = 133;
constexpr int kStoreCostGrowth = 245;

constexpr int kRatingLevels[] = {5, 12, 20};
constexpr float kRateBoxDelay = 0.5f;

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// The product is taken in 64 bits, then rounded down and clamped to an int. A spin cost of 300
// goes to 399 and then to 530; a value at the top of the range stays there.
void Grow(Preference<int>& value, int percent) {
    value.Set(Saturated(std::int64_t{value.Get()} * percent / 100));
}

}  // namespace

bool GlobalDataHandler::isPayPalActive() {
    return *fetchedV >= fixedVersion && Preference<bool>{kCashModeKey}.Get();
}

void GlobalDataHandler::setPayPalActive(bool active) {
    Preference<bool>{kCashModeKey}.Set(active);
}

void GlobalDataHandler::Awake() {
    Services& services = Services::Instance();
    // Subscribed before the fetch starts, so that its completion can't be missed.
    services.remoteConfig.onFetchCompleted.Subscribe(*this, [this] { SetValues(); });
    services.remoteConfig.Fetch();
    services.analytics.Initialize();
    services.ads.Initialize(Settings::Current().ads.applicationKey);
    Engine::Current().onApplicationPause.Subscribe(
        *this, [&ads = services.ads](bool paused) { ads.SetApplicationPaused(paused); });
}

void GlobalDataHandler::Start() {
    ShowCoins();
    ShowPaypal();
}

void GlobalDataHandler::SetValues() {
    // Stored before checkUI is called, so that a screen asking isPayPalActive gets the new
    // version's answer.
    fetchedV = Services::Instance().remoteConfig.GetFloat("MoneyPaypalVersion");
    RewardScreens* screens = Port<RewardScreens>::Find();
    if (screens != nullptr && *fetchedV >= fixedVersion) screens->checkUI();
    isConfigFetched = true;
}

std::string_view GlobalDataHandler::addCoins(int amount) {
    // Added in 64 bits, so the sum can't overflow before it is checked. A refused amount leaves
    // the balance as it was.
    const std::int64_t balance = std::int64_t{coins.Get()} + amount;
    if (balance < 0) return kInsufficientAmount;
    coins.Set(Saturated(balance));
    return kAccepted;
}

std::string_view GlobalDataHandler::addPaypal(float amount) {
    const float balance = paypal.Get() + amount;
    // Written as a negation so that a NaN is refused as well, since every comparison with it is
    // false.
    if (!(balance >= 0)) return kInsufficientAmount;
    paypal.Set(std::min(balance, std::numeric_limits<float>::max()));
    return kAccepted;
}

void GlobalDataHandler::redeemPaypalReward() {
    // The first payout of 8.5 is followed by one of about 8.355.
    paypalReward.Set(paypalReward.Get() * kPaypalRewardDecay);
}

void GlobalDataHandler::redeemCashReward() {
    Grow(cashReward, kCashRewardGrowth);
}

void GlobalDataHandler::redeemSpinCost() {
    Grow(spinCost, kSpinCostGrowth);
}

void GlobalDataHandler::redeemStoreCost() {
    Grow(storeCost, kStoreCostGrowth);
}

void GlobalDataHandler::ShowCoins() {
    if (coinText) coinText->text = AbbrevationUtility::AbbreviateNumber(coins.Get());
}

void GlobalDataHandler::ShowPaypal() {
    if (paypalText) paypalText->text = fmt::format("${:.3f}", paypal.Get());
}

void GlobalDataHandler::AskForRatingIfDue() {
    // Only an exact match counts, so passing from level 4 to 6 in one step doesn't ask.
    if (!isAppRated.Get() && std::ranges::count(kRatingLevels, levelCleared.Get()) > 0)
        StartRoutine(rateAppDelay());
}

Routine GlobalDataHandler::rateAppDelay() {
    co_await Seconds{kRateBoxDelay};
    // Looked up after the wait, as the page may be gone by then.
    if (ratePage) ratePage->SetActive(true);
}

}  // namespace snackvolt
