// The hot-time windows: three times a day, starting the game earns a daily reward and a sale. They go by the
// network's time, which the player can't set.

#include "core/GameManager.h"
#include "core/time/Sntp.h"
#include "core/time/TimeManager.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "platform/UdpClient.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

constexpr int kQueryTimeoutMilliseconds = 3000;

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

DateTime GameManager::GetNetworkTime() {
    const Settings::TimeServer& server = Settings::Current().timeServer;
    if (server.host.empty()) return {};

    UdpClient& udp = *Engine::Current().GetDevices().udp;
    const auto answer = udp.Exchange(server.host, server.port, Sntp::Request(), kQueryTimeoutMilliseconds);
    if (const auto time = answer ? Sntp::ReadAnswer(*answer) : std::nullopt) return *time;
    Log::Debug("인터넷이 안돼서 시간못가져옴");
    return {};
}

void GameManager::GetCurrentTime() {
    dailyrewardchk = m_adsRewardchk = false;
    const DateTime now = GetNetworkTime();
    Log::Debug("현재 시간 : {}", now.ToString());
    if (now.Ticks() == 0) return;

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
