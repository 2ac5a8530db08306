/*
 * Maps each currency to its pictures and pays out its standing reward from GlobalDataHandler.
 */
#include "rewards/common/Payout.h"

#include <fmt/core.h>

#include "services/GlobalDataHandler.h"
#include "services/Services.h"

namespace snackvolt {

Sprite IconOf(Currency currency) {
    return currency == Currency::Coins ? "reward_coin" : "reward_note";
}

Sprite PileOf(Currency currency) {
    return currency == Currency::Coins ? "reward_coin_pile" : "reward_note_pile";
}

void PayReward(Currency currency) {
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    if (currency == Currency::Coins) {
        // The amount is read and credited before the reward is redeemed; reversed, the player
        // would get the size of the next reward.
        data.addCoins(data.cashReward.Get());
        data.redeemCashReward();
    } else {
        data.addPaypal(data.paypalReward.Get());
        data.redeemPaypalReward();
    }
}

std::string DollarRewardText() {
    // Rounded to two decimals, so 12.5 reads "$12.50" and 0.999 reads "$1.00".
    return fmt::format("${:.2f}", GlobalDataHandler::Instance().paypalReward.Get());
}

void Vibrate(Haptic haptic) {
    Services::Instance().haptics.Play(haptic);
}

}  // namespace snackvolt
