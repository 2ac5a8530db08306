#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/TimeManager.h"
#include "platform/Log.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/gifts/DailyRewardPop.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

// What follows from a popup having closed, however it was closed.

namespace {

/// The frontier stage at which the world map announces the packages.
constexpr int kSpecialNoticeStage = 29;

/// The map's entry popup held back the stars of the stage just cleared.
void ResumeStarDisplay() {
    GameManager& game = GameManager::Instance();
    StageItemManager& route = StageItemManager::Instance();
    game.m_ratepopchk = false;
    if (game.newstageclear) route.StageSartSetting(route.rewardstar);
}

void NoteSpecialNoticeSeen() {
    GameManager& game = GameManager::Instance();
    // A notice on another screen is about something else, and there is no map to restart.
    if (game.GetGameState() != GAMESTATE::WorldMap) return;
    if (StageItemManager::Instance().totalNowStage != kSpecialNoticeStage || game.m_specialPopchk) return;
    game.m_specialPopchk = true;
    SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
    WorldMapUI::Instance().WorldmapStart();
}

}  // namespace

void Popup_Manager::MyInfoSetting() {
    const auto& reward = Get<DailyRewardPop>(PopupType::DailyReward);
    WorldMapUI& map = WorldMapUI::Instance();
    // Gold lets the map move on once it has been counted.
    if (reward.DailyRewardtype == DailyReward::kGold) return map.GoldSetting(reward.DailyRewardcnt);

    if (reward.DailyRewardtype == DailyReward::kBooster) Boosters::Grant(reward.itemtype, 1);
    if (reward.DailyRewardtype == DailyReward::kTruck) Log::Debug("Food truck Free Use:::::::::::::::::");
    map.NextMovechk();
}

void Popup_Manager::AfterClosing(PopupType closed) {
    GameManager& game = GameManager::Instance();
    switch (closed) {
        case PopupType::DailyReward:
            if (std::exchange(game.m_adsRewardchk, false)) break;
            MyInfoSetting();
            TimeManager::Instance().DailySetting();
            break;
        case PopupType::Option:
            if (std::exchange(game.m_coupongoldechk, false))
                WorldMapUI::Instance().CountUpPaidGold(game.m_coupongold);
            break;
        case PopupType::Shop: shoppopchk = false; break;
        case PopupType::AdFree:
            addfree_popupchk = false;
            ResumeStarDisplay();
            break;
        case PopupType::Rate: ResumeStarDisplay(); break;
        case PopupType::SpecialGift:
            game.m_isTouch = false;
            WorldMapUI::Instance().dailyrewardgold->SetActive(true);
            break;
        case PopupType::Notice: NoteSpecialNoticeSeen(); break;
        default: break;
    }
}

}  // namespace snackvolt
