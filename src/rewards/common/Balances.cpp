/*
 * Lays out the coin and dollar counters, in one of two roles. The original hands its labels to
 * GlobalDataHandler and then stops updating, while a copy reads those labels' texts at each
 * update. An original must therefore be registered before a copy first runs.
 */
#include "rewards/common/Balances.h"

#include "rewards/common/RewardTexts.h"
#include "screens/kit/Kit.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr float kCoinsX = -118;

}  // namespace

Balances& Balances::AddTo(GameObject& parent, Vec2 position, float scale) {
    GameObject& root = parent.AddChild("Balances", position);
    root.SetScale(scale);
    Balances& balances = root.Add<Balances>();
    balances.amount.coins = &AddCounter(root, IconOf(Currency::Coins), {kCoinsX, 14}, 166);
    balances.dollarBox = &root.AddInactiveChild("Dollars");
    balances.amount.dollars = &AddCounter(*balances.dollarBox, IconOf(Currency::Dollars), {107, 14}, 226);
    AddText(*balances.dollarBox, RewardText::kNoCashValue, Outlined(25), {0, -32}, {kSize.x, 34});
    // Relies on AddCounter making the icon the first child of the object that holds the label.
    for (Currency currency : {Currency::Coins, Currency::Dollars})
        balances.icon[currency] = &balances.amount[currency]->Object().Parent()->Child(0);
    return balances;
}

Balances& Balances::AddOriginal(GameObject& parent, Vec2 position, float scale) {
    Balances& balances = AddTo(parent, position, scale);
    GlobalDataHandler::Instance().coinText = balances.amount.coins;
    GlobalDataHandler::Instance().paypalText = balances.amount.dollars;
    return balances;
}

Balances& Balances::AddCopy(GameObject& parent, Vec2 position, float scale) {
    Balances& balances = AddTo(parent, position, scale);
    // Set after the component is added, so the parent should still be inactive; OnEnable then
    // finds the flag in place when the screen is shown.
    balances.m_IsCopy = true;
    return balances;
}

void Balances::Update() {
    SetUpdating(m_IsCopy);
    if (!m_IsCopy) return;
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    amount.coins->text = data.coinText->text;
    amount.dollars->text = data.paypalText->text;
    const bool isCashMode = GlobalDataHandler::isPayPalActive();
    // A copy follows cash mode while it is showing; the original leaves its dollar box to others.
    dollarBox->SetActive(isCashMode);
    // On their own, the coins take the middle.
    amount.coins->Object().Parent()->localPosition.x = isCashMode ? kCoinsX : 0;
}

}  // namespace snackvolt
