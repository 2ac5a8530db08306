#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "services/outside/Haptics.h"

namespace snackvolt {

/// The reward layer's two balances. Neither is the main game's gold, and the dollars are play money.
enum class Currency { Coins, Dollars };

/// One of something for each currency.
template <class T>
struct PerCurrency {
    T coins{};
    T dollars{};

    T& operator[](Currency currency) { return currency == Currency::Coins ? coins : dollars; }
};

Sprite IconOf(Currency currency);
Sprite PileOf(Currency currency);

/// Credits the standing reward of that currency, and moves it on to the next one's size.
void PayReward(Currency currency);
/// The standing dollar reward: "$8.50".
std::string DollarRewardText();

void Vibrate(Haptic haptic);

}  // namespace snackvolt
