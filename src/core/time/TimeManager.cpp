/*
 * Runs two kinds of timer on the device's clock. Day periods are stored as end dates and looked at
 * only when asked. The mission and free-coin count-downs are stored as end ticks, which Init reads
 * into members before it starts a routine that wakes every second. That routine passes a running
 * count-down to RefreshTimer, which either returns the time left or ends the timer, and hands the
 * text to the displays that are present.
 */
#include "core/time/TimeManager.h"

#include <algorithm>
#include <limits>

#include "core/CorePorts.h"
#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/Port.h"
#include "platform/Clock.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {
namespace {

constexpr std::string_view kMissionEndKey = "MissionTime";
constexpr std::string_view kFreeCoinEndKey = "FreeCoinTime";

/// A period of whole days whose end is kept as a date in the plain store.
struct DatedPeriod {
    std::string_view key;
    int days;

    void Begin() const {
        PreferenceStore& prefs = *Engine::Current().GetDevices().prefs;
        prefs.SetString(key, TimeManager::Now().AddDays(days).ToString());
        prefs.Save();
    }

    bool IsOver() const {
        const auto end = DateTime::Parse(Engine::Current().GetDevices().prefs->GetString(key));
        // A period of 3 days begun on the 1st at 10:00 is over only after the 4th at 10:00; at
        // that very moment it still runs. A text that can't be parsed counts as over.
        return !end || *end < TimeManager::Now();
    }
};

constexpr DatedPeriod kAdsFreeOffer{"AddFreeDate", 1};
constexpr DatedPeriod kSuperSale{"SuperSaleDay", 5};
constexpr DatedPeriod kMissionCycle{"MissionDay", 3};
constexpr DatedPeriod kDailyReward{"dailyRewardDate", 1};

void OfferFreeCoins() {
    // A button that has set this takes the offer alone; the world map and the shop are then not
    // told.
    if (*TimeManager::FreeCoinDisplay) return (*TimeManager::FreeCoinDisplay)();
    if (auto* worldMap = Port<WorldMapTimers>::Find()) worldMap->freecoindisplay();
    if (auto* shop = Port<ShopTimers>::Find()) shop->freecoindisplay();
}

}  // namespace

DateTime TimeManager::Now() {
    return Engine::Current().GetDevices().clock->Now();
}

void TimeManager::AddFreeSetting() {
    kAdsFreeOffer.Begin();
}

bool TimeManager::AddFreeCheck() const {
    return kAdsFreeOffer.IsOver();
}

void TimeManager::SuperSaleDaySetting() {
    kSuperSale.Begin();
}

bool TimeManager::SuperSaleDayChk() const {
    return kSuperSale.IsOver();
}

void TimeManager::MissionDaySetting() {
    kMissionCycle.Begin();
}

bool TimeManager::MissionDayChk() const {
    return kMissionCycle.IsOver();
}

void TimeManager::DailySetting() {
    kDailyReward.Begin();
}

bool TimeManager::DailyCheck() const {
    return kDailyReward.IsOver();
}

void TimeManager::SetSaleTimer(int type) {
    // Only the stored end changes here. The running count-down takes it up when Init next reads
    // it.
    if (type == kMissionTimer)
        SecurityPlayerPrefs::SetLong(kMissionEndKey, Now().AddSeconds(duringtime).Ticks());
    SecurityPlayerPrefs::Save();
}

void TimeManager::StartFreeCoinCoolDown() {
    const auto& rewards = TableDataManager::Instance().m_FreeRewardlist;
    const int row = GameManager::Instance().m_GameData.FreeRewardnowindex;
    // A row outside the table gives a wait of 0 seconds, which ShowFreeCoinTime below then ends at
    // once.
    const int seconds = row >= 0 && row < std::ssize(rewards) ? rewards[row].cooltime : 0;

    // Must be set before ShowFreeCoinTime, since EndFreeCoinCoolDown does nothing while it is
    // false.
    freecoinchk = true;
    m_freecointime = Now().AddSeconds(seconds).Ticks();
    SecurityPlayerPrefs::SetLong(kFreeCoinEndKey, m_freecointime);
    ShowFreeCoinTime();
}

void TimeManager::Init() {
    m_missionremaintime = SecurityPlayerPrefs::GetLong(kMissionEndKey);
    m_freecointime = SecurityPlayerPrefs::GetLong(kFreeCoinEndKey);
    // A stored 0 lies in the past, so a timer that never started stays off.
    missiontimechk = !CheckCoolTime(m_missionremaintime);
    freecoinchk = !CheckCoolTime(m_freecointime) && Varnix::AdsManager::RewardIsReady();
    // Init may run again to reread the ends, but the exchange lets only the first call start the
    // routine.
    if (!std::exchange(timemanagerInitchk, true)) StartRoutine(Co_TimeCheck());
}

Routine TimeManager::Co_TimeCheck() {
    while (true) {
        if (missiontimechk) {
            // On the pass that finds the time up, this call also ends the mission, so the icon is
            // hidden before the empty text is shown.
            const std::string left = RefreshTimer(m_missionremaintime, kMissionTimer);
            if (auto* worldMap = Port<WorldMapTimers>::Find()) worldMap->missiontimedisplay(left);
        }
        if (freecoinchk) ShowFreeCoinTime();
        co_await Seconds{1};
    }
}

void TimeManager::ShowFreeCoinTime() {
    const std::string left = RefreshTimer(m_freecointime, kFreeCoinTimer);
    if (auto* worldMap = Port<WorldMapTimers>::Find()) worldMap->freecointimedisplay(left);
    if (auto* shop = Port<ShopTimers>::Find()) shop->freecointimedisplay(left);
    if (*FreeCoinTimeDisplay) (*FreeCoinTimeDisplay)(left);
}

bool TimeManager::CheckCoolTime(std::int64_t time) {
    return time <= Now().Ticks();
}

std::string TimeManager::RefreshTimer(std::int64_t time, int type) {
    if (!CheckCoolTime(time)) {
        // Whole seconds only: with 0.9 seconds left the text is already "00:00", though the timer
        // ends on a later pass.
        const std::int64_t seconds = (time - Now().Ticks()) / DateTime::kTicksPerSecond;
        return MakeTimeFromSecond(
            static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
    }
    if (type == kFreeCoinTimer) EndFreeCoinCoolDown();
    if (type == kMissionTimer) EndMission();
    return {};
}

void TimeManager::EndFreeCoinCoolDown() {
    Log::Debug("광고 쿨타임 종료 freecoinchk 111111:::::::::::::::::::::::::");
    // Keeps a repeated call from moving on to the next reward twice.
    if (!freecoinchk) return;
    Log::Debug("광고 쿨타임 종료 freecoinchk 22222222222:::::::::::::::::::::::::");
    if (Varnix::AdsManager::RewardIsReady()) OfferFreeCoins();

    freecoinchk = false;
    m_freecointime = 0;
    SecurityPlayerPrefs::SetLong(kFreeCoinEndKey, 0);

    GameData& data = GameManager::Instance().m_GameData;
    // The signed size matters: an empty list gives -1, so the index goes back to 0. With six rows,
    // index 5 is the last and wraps to 0, while 4 becomes 5.
    const bool wasLast =
        data.FreeRewardnowindex >= std::ssize(TableDataManager::Instance().m_FreeRewardlist) - 1;
    data.Store(&GameData::FreeRewardnowindex, wasLast ? 0 : data.FreeRewardnowindex + 1);
}

void TimeManager::EndMission() {
    // Stops Co_TimeCheck from refreshing the mission again.
    missiontimechk = false;
    if (auto* worldMap = Port<WorldMapTimers>::Find()) worldMap->HideMissionIcon();
    SecurityPlayerPrefs::SetLong(kMissionEndKey, 0);
    GameManager::Instance().m_GameData.Store(&GameData::NowMissionLevel, 0);
}

std::string TimeManager::MakeTimeFromSecond(int Now) {
    // 125 gives "02:05" and 3725 gives "01:02:05". Hours aren't wrapped into days, so 360000 gives
    // "100:00:00".
    const int hours = Now / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", Now % 3600 / 60, Now % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace snackvolt
