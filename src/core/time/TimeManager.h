#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/Singleton.h"
#include "engine/SceneStatic.h"
#include "platform/DateTime.h"

namespace snackvolt {

/// Keeps the cool-downs, on the device's clock so that they run on while the game is closed.
class TimeManager final : public Singleton<TimeManager> {
public:
    static constexpr const char* kObjectName = "TimeManager";

    /// The `type` of a timer.
    static constexpr int kMissionTimer = 1, kPackageTimer = 2, kFreeCoinTimer = 3;
    /// How many seconds a special mission stays open.
    static constexpr double duringtime = 86400;

    /// A free-coin button outside the world map and the shop sets these while it shows.
    static inline SceneStatic<Action> FreeCoinDisplay;
    static inline SceneStatic<std::function<void(const std::string&)>> FreeCoinTimeDisplay;

    bool timemanagerInitchk = false;
    bool supersaletimechk = false;  ///< This run began in a hot-time window.
    bool missiontimechk = false;    ///< The special mission is counting down,
    bool freecoinchk = false;       ///< or the wait for free coins.
    /// When those two end, in ticks; 0 for never started.
    std::int64_t m_missionremaintime = 0;
    std::int64_t m_freecointime = 0;

    /// The device's local time.
    static DateTime Now();

    /// Reads the two count-downs and, from then on, shows them once a second.
    void Init();

    /// Each Setting begins a period of some days; its check is true once that is over, or if it never began.
    void AddFreeSetting();
    bool AddFreeCheck() const;
    void SuperSaleDaySetting();
    bool SuperSaleDayChk() const;
    void MissionDaySetting();
    bool MissionDayChk() const;
    void DailySetting();
    bool DailyCheck() const;

    /// kMissionTimer opens the special mission for a day. No other type keeps a time.
    void SetSaleTimer(int type);
    /// Begins, stores and shows the wait that follows the current free-coin reward.
    void StartFreeCoinCoolDown();

    /// Whether the moment, in ticks, has come.
    static bool CheckCoolTime(std::int64_t time);
    /// The time left as text. When none is left, ends the timer of that type and returns an empty text.
    std::string RefreshTimer(std::int64_t time, int type);
    /// "mm:ss" under an hour, else "HH:mm:ss".
    static std::string MakeTimeFromSecond(int Now);

private:
    Routine Co_TimeCheck();
    void ShowFreeCoinTime();
    void EndFreeCoinCoolDown();
    void EndMission();
};

}  // namespace snackvolt
