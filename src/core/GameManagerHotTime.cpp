// The hot-time windows: three times a day, starting the game earns a daily reward and a sale. They go by the
// network's time, which the player can't set.

#include "core/CorePorts.h"
#include "core/GameManager.h"
#include "core/time/NetworkTimeQuery.h"
#include "core/time/TimeManager.h"
#include "engine/Port.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

struct HotTimeWindow {
    int firstHour;  ///< In UTC.
    int lastHour;
    bool GameData::*isUsed;
};

constexpr HotTimeWindow kWindows[] = {
    {2, 4, &GameData::HotTimeHour1},
    {10, 12, &GameData::HotTimeHour2},
    {19, 21, &GameData::HotTimeHour3},
};

}  // namespace

NetworkTimeQuery GameManager::GetNetworkTime() {
    const Settings::TimeServer& server = Settings::Current().timeServer;
    return NetworkTimeQuery{*Engine::Current().GetDevices().udp, server.host, server.port};
}

// The answer comes on a later frame at the earliest. Meanwhile the window goes on, and the loading bar creeps
// on as the query's patience runs out, so that a start without a network doesn't look stuck.
Routine GameManager::Co_GetCurrentTime() {
    dailyrewardchk = m_adsRewardchk = false;
    NetworkTimeQuery query = GetNetworkTime();
    std::optional<DateTime> answer;
    while (true) {
        co_await NextFrame{};
        if ((answer = query.Poll())) break;
        if (auto* title = Port<LoadingDisplay>::Find()) title->ProgressPart(query.WaitedShare());
    }

    const DateTime now = *answer;
    if (now.Ticks() == 0 && !Settings::Current().timeServer.host.empty())
        Log::Debug("인터넷이 안돼서 시간못가져옴");
    Log::Debug("현재 시간 : {}", now.ToString());
    if (now.Ticks() != 0) OpenHotTimeWindow(now);
}

void GameManager::OpenHotTimeWindow(DateTime now) {
    if (now.Day() != m_GameData.HotTimeDay) {
        m_GameData.Store(&GameData::HotTimeDay, now.Day());
        for (const HotTimeWindow& window : kWindows)
            m_GameData.Store(window.isUsed, false);
    }
    for (const HotTimeWindow& window : kWindows) {
        if (now.Hour() < window.firstHour || now.Hour() > window.lastHour) continue;
        dailyrewardchk = !(m_GameData.*window.isUsed);
        m_GameData.Store(window.isUsed, true);
        TimeManager::Instance().supersaletimechk = true;
    }
}

}  // namespace snackvolt
