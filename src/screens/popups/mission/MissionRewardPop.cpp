/*
 * Works out the reward for the current part, shows it, and pays it out when the button or the back
 * key is pressed. Init fixes rewardgold and List_Item, and RewardClick pays from those same fields
 * rather than reading the table again. Paying also ends the mission by setting its level and
 * remaining time to zero.
 */
#include "screens/popups/mission/MissionRewardPop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "screens/kit/Displays.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

namespace {

MissionGold RewardOfCurrentPart() {
    const auto& rewards = TableDataManager::Instance().m_missiongold;
    const int part = StageItemManager::Instance().CurrentPart;
    // With three rows, parts 0 to 2 are accepted. A part outside the table is logged and yields a
    // default reward instead of an out-of-range read.
    if (part >= 0 && part < std::ssize(rewards)) return rewards[part];
    Log::Missing("mission reward", std::to_string(part));
    return {};
}

}  // namespace

void MissionRewardPop::Init() {
    GameData& data = GameManager::Instance().m_GameData;
    data.Store(&GameData::NowMissionLevel, data.NowMissionLevel);
    titletxt->text = LocalText(PopupText::kMissionComplete);
    getbutton->text = LocalText(PopupText::kGetReward);

    const MissionGold reward = RewardOfCurrentPart();
    rewardgold = reward.rewardgold;
    goldtxt->text = std::to_string(rewardgold);
    List_Item.clear();
    for (CashItem kind : kBoosters) {
        // The amount only decides whether a kind is listed: an entry of 3 still lists it once, and
        // RewardClick adds one.
        if (reward.item[static_cast<std::size_t>(kind)] > 0) List_Item.push_back(kind);
    }
    for (std::size_t slot = 0; slot < kBoosterSlots; ++slot) {
        const bool used = slot < List_Item.size();
        // Switches the card around the icon, so that an unused slot also loses its "+1".
        List_ItemSprite[slot]->Object().Parent()->SetActive(used);
        if (used) List_ItemSprite[slot]->sprite = Kit::BoosterSprite(List_Item[slot]);
    }
    if (List_Item.size() == kBoosterSlots) return;
    for ([[maybe_unused]] CashItem kind : List_Item)
        Log::Error("보상 아이템을 UI에 맞춰서 무조껀 2가지만 주기로 했는데 테이블에 문제가 있다!");
}

void MissionRewardPop::RewardClick() {
    // The popup stays around while it closes, and a second press in that time would pay the reward
    // again.
    if (IsClosing()) return;
    ParentPop().MoveToBottom(StageExit::WorldMap);
    TimeManager::Instance().m_missionremaintime = 0;
    GameData& data = GameManager::Instance().m_GameData;
    data.Store(&GameData::NowMissionLevel, 0);
    // The timer would only be stored at its next tick, and a game that ends before that would offer the
    // mission again.
    SecurityPlayerPrefs::SetLong("MissionTime", 0);
    WorldMapUI::Instance().GoldSetting(rewardgold);
    for (std::size_t slot = 0; slot < std::min(kBoosterSlots, List_Item.size()); ++slot)
        data.AddItem(List_Item[slot], 1);
}

}  // namespace snackvolt
