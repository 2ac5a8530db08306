/*
 * Plays the coin sound and then raises a counter frame by frame to the player's gold. The gold
 * must already include the amount when the routine starts, because counting begins at the total
 * minus the amount.
 */
#include "screens/helpers/GoldCountUp.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"

namespace snackvolt {
namespace {

/// How much the counter rises each frame, so that no amount takes much longer than a second.
int CountingStep(int amount) {
    struct Pace {
        int upTo;
        int step;
    };
    constexpr Pace kPaces[] = {{99, 20}, {499, 50}, {5000, 200}, {49'999, 1000}, {499'999, 10'000}};
    constexpr int kFastest = 50'000;
    // Finds the first pace whose upTo is not below the amount: 99 gives steps of 20, 100 gives 50,
    // and anything above 499'999 falls through to kFastest.
    const auto pace = std::ranges::lower_bound(kPaces, amount, {}, &Pace::upTo);
    return pace != std::end(kPaces) ? pace->step : kFastest;
}

}  // namespace

Routine Co_CountUpGold(Label* counter, int amount, float restingSize) {
    const GameData& data = GameManager::Instance().m_GameData;
    SoundManager::Instance().PlayEffect("coin");
    counter->size = kCountingGoldSize;

    const int movegab = CountingStep(amount);
    std::int64_t nowMoney = data.MyGold() - amount;
    // The last step may pass the total: 70 counts as 20, 40, 60, 80. An amount of zero or less
    // skips the loop.
    for (int left = amount; left > 0; left -= movegab) {
        nowMoney += movegab;
        counter->text = AbbrevationUtility::AbbreviateNumber(static_cast<double>(nowMoney));
        co_await NextFrame{};
    }
    co_await NextFrame{};

    // Reads the gold again, which removes any excess from the last step and takes in gold that
    // changed during the count.
    counter->text = AbbrevationUtility::AbbreviateNumber(data.MyGold());
    counter->size = restingSize;
}

}  // namespace snackvolt
