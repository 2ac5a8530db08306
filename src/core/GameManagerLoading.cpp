// The start-up sequence, one step a frame.

#include "core/CorePorts.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/Port.h"
#include "services/ads/AdsFront.h"
#include "services/wrappers/EventLogManager.h"

namespace snackvolt {
namespace {

constexpr int kStartingBoosters = 2;

void LoadRouteTables(TableDataManager& tables) {
    tables.Load_GateWay();
    tables.Load_GoldBox();
}

void LoadRewardTables(TableDataManager& tables) {
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_FoodTruck();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_PackageItem();
    tables.Load_FreeBoxReward();
}

}  // namespace

// The order of the steps matters: GameSetting needs the achievement table and the save, LoadTexts
// needs the first-run flag as GameSetting leaves it, and the hot-time check compares the day with
// the one in the save. Each NextFrame hands a frame back to the engine between the steps.
Routine GameManager::Process() {
    TableDataManager& tables = TableDataManager::Instance();
    LoadingDisplay* title = Port<LoadingDisplay>::Find();

    if (!isPlayFromEditor) {
        if (title != nullptr) title->ProgressLoading();
        TableLoadPlus();
        co_await NextFrame{};
    }

    LoadRouteTables(tables);
    TableLoadPlus();
    co_await NextFrame{};

    LoadRewardTables(tables);
    TableLoadPlus();
    co_await NextFrame{};

    m_WorldData = DataManager::LoadWorld();
    GameDataLoad();
    GameSetting();
    TableLoadPlus();
    co_await NextFrame{};

    LoadTexts();
    TableLoadPlus();
    co_await NextFrame{};

    // Loading waits here until the time query has answered or given up, so the daily-reward flag
    // is settled before any screen follows.
    co_await Co_GetCurrentTime();
    TableLoadPlus();
    co_await NextFrame{};

    // From the title, the end of loading leads on to the route's stage; the editor starts its own.
    if (title != nullptr && !isPlayFromEditor) title->ProgressLoadingEnd();
    if (isPlayFromEditor) SetGameState(GAMESTATE::ThreeMatch);
    // Set last, so whatever the two calls above run at once still sees IsLoaded as false.
    m_IsLoaded = true;
}

// Looks the display up anew at each step and does nothing without one, so the sequence also runs
// in a scene that has no title.
void GameManager::TableLoadPlus() {
    if (auto* title = Port<LoadingDisplay>::Find()) title->ProgressState();
}

void GameManager::GameDataLoad() {
    m_GameData.LoadData_PlayerPrefs(/*isSave=*/false);
}

void GameManager::GameSetting() {
    TimeManager& clocks = TimeManager::Instance();
    LoadAchievementThresholds();
    m_specialPopchk = SecurityPlayerPrefs::GetBool("SpecialPopchk");

    // A first run gets its boosters and has both clocks set before the checks further down ask
    // them whether anything is due.
    if (m_GameData.GamePlayFirst) {
        for (const CashItem booster : kBoosters)
            m_GameData.StoreItem(booster, kStartingBoosters);
        m_GameData.Store(&GameData::GamePlayFirst, false);
        m_GameData.GamePlayFirst = true;  // Only the next run is no longer the first.
        clocks.AddFreeSetting();
        clocks.MissionDaySetting();
    }
    // The advertising timers are started only for a player who still sees advertising.
    if (!m_GameData.AdsFreeChk) {
        GameResultAddChk();
        ResumeAdsTimechk();
    } else {
        AdsFront::RemoveAds();
    }
    if (clocks.AddFreeCheck()) m_addfreedisplaychk = true;
    // A new mission period restarts the sale timer, sets the clock for the period after it, and
    // takes the mission level back to 0.
    if (clocks.MissionDayChk()) {
        clocks.SetSaleTimer(TimeManager::kMissionTimer);
        clocks.MissionDaySetting();
        m_GameData.Store(&GameData::NowMissionLevel, 0);
    }
    EventLogManager::getInstance().init();
}

void GameManager::LoadTexts() {
    TableDataManager& tables = TableDataManager::Instance();
    // GameSetting keeps GamePlayFirst true in memory for the whole first run, so that run skips
    // the saved language. Called before GameSetting, this would go by the flag as loaded.
    if (!m_GameData.GamePlayFirst) tables.LoadSavedLanguage();
    tables.RequireTexts();
}

}  // namespace snackvolt
