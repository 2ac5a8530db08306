/*
 * Keeps the gold and star counters up to date and carries a reward from the save to the screen.
 * The gold is credited first; then the coins fly, AddMyGold starts the count-up, and moneyadd
 * unlocks the buttons and calls NextMovechk.
 */
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"
#include "screens/helpers/GoldCountUp.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

// The HUD's counters, and the gold that a video earns.

void WorldMapUI::GoldRefresh() {
    MyGold->text = AbbrevationUtility::AbbreviateNumber(GameManager::Instance().m_GameData.MyGold());
}

void WorldMapUI::StarReFresh() {
    MyStar->text = std::to_string(GameManager::Instance().m_GameData.MyStar);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    GameManager::Instance().m_GameData.AddGold(rewardmoney);
    CountUpPaidGold(rewardmoney);
}

void WorldMapUI::CountUpPaidGold(int paid) {
    GameManager& game = GameManager::Instance();
    addmoney = paid;
    // Elsewhere no coins fly, so the return must come before the lock, which moneyadd would
    // otherwise never release.
    if (game.GetGameState() != GAMESTATE::WorldMap) return;
    game.m_isTouch = false;
    dailyrewardgold->SetActive(true);
}

void WorldMapUI::AddMyGold() {
    dailyrewardgold->SetActive(false);
    // Two counts running at once would both write to MyGold.
    m_CountUp.Stop();
    m_CountUp = StartRoutine(moneyadd());
}

Routine WorldMapUI::moneyadd() {
    // Taking the amount leaves 0 behind, so the same gold is not counted twice.
    Routine counting = Co_CountUpGold(MyGold, std::exchange(addmoney, 0), kGoldSize);
    co_await counting;
    GameManager::Instance().m_isTouch = true;
    NextMovechk();
}

void WorldMapUI::freecoinclick() {
    if (GameManager::Instance().m_isTouch) RequestVideo();
}

void WorldMapUI::PayFreeReward(const FreeReward& reward) {
    if (reward.type == FreeReward::kGold) GoldSetting(reward.reward);
    if (reward.type == FreeReward::kBooster) OpenRewardPopup();
}

}  // namespace snackvolt
