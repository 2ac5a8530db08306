#include <thread>

#include <arpa/inet.h>

#include "CoreTest.h"
#include "core/CorePorts.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "platform/Ciphers.h"
#include "platform/FileDescriptor.h"
#include "platform/PreferenceStore.h"
#include "platform/UdpClient.h"

namespace snackvolt {
namespace {

constexpr double kDay = 86400;

struct MapLabels final : Component, WorldMapTimers {
    void missiontimedisplay(const std::string& time) override { mission = time; }
    void HideMissionIcon() override { showsMissionIcon = false; }
    void freecointimedisplay(const std::string& time) override { freeCoin = time; }
    void freecoindisplay() override {}

    std::string mission, freeCoin;
    bool showsMissionIcon = true;
};

class Clocks : public CoreTest {
protected:
    static TimeManager& Timers() { return TimeManager::Instance(); }

    MapLabels& EnterMap() {
        MapLabels& labels = Root().Add<MapLabels>();
        Port<WorldMapTimers>::Connect(labels);
        Timers().Init();
        return labels;
    }

    /// Asks a server on loopback that gives this answer, or none.
    DateTime AskServerThatSays(const std::optional<std::string>& answer) {
        const FileDescriptor server{socket(AF_INET, SOCK_DGRAM, 0)};
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(server.Number(), generic, size), 0);
        getsockname(server.Number(), generic, &size);
        const timeval patience{.tv_sec = 10};
        setsockopt(server.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Settings::Current().timeServer = {"127.0.0.1", ntohs(address.sin_port)};
        devices.udp = std::make_unique<SocketUdpClient>();

        const std::jthread serve{[&] {
            char request[64]{};
            EXPECT_EQ(recvfrom(server.Number(), request, sizeof request, 0, generic, &size), 48);
            EXPECT_EQ(request[0], 0x1B);
            if (answer) sendto(server.Number(), answer->data(), answer->size(), 0, generic, size);
        }};
        return GameManager::GetNetworkTime();
    }
};

TEST_F(Clocks, ShowHoursOnlyFromOneHourOn) {
    for (const auto& [seconds, text] :
         {std::pair{59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}})
        EXPECT_EQ(TimeManager::MakeTimeFromSecond(seconds), text);
}

TEST_F(Clocks, TheTimeQueryBelievesOnlyAServersAnswer) {
    const std::string stamp = Ciphers::FromHex("e875470080000000").value();  // 3,900,000,000.5 s after 1900.
    const std::string middle(39, '\0');
    EXPECT_EQ(AskServerThatSays("\x1C" + middle + stamp),
              DateTime::FromCivil(2023, 8, 2, 21, 20).AddMilliseconds(500));

    const std::optional<std::string> kUseless[] = {"\x1C garbage", "\x1B" + middle + stamp,
                                                   "\x1C" + middle + std::string(8, '\0'), std::nullopt};
    for (const auto& answer : kUseless)
        EXPECT_EQ(AskServerThatSays(answer).Ticks(), 0);
}

TEST_F(Clocks, EachHotTimeWindowRewardsOnceADay) {
    const struct {
        int day, hour;
        bool reward, sale;
    } kLaunches[] = {
        {3, 1, false, false}, {3, 2, true, true},    {3, 4, false, true},
        {3, 5, false, false}, {3, 12, true, true},   {3, 19, true, true},
        {3, 21, false, true}, {3, 22, false, false}, {4, 10, true, true},
    };
    for (const auto& [day, hour, reward, sale] : kLaunches) {
        SetClock(DateTime::FromCivil(2025, 6, day, hour, 30));
        Launch();
        EXPECT_EQ(Manager().dailyrewardchk, reward) << day << " " << hour;
        EXPECT_EQ(Timers().supersaletimechk, sale) << day << " " << hour;
    }

    Settings::Current().timeServer.host = "";
    SetClock(DateTime::FromCivil(2025, 6, 5, 3));
    Launch();
    EXPECT_FALSE(Manager().dailyrewardchk || Timers().supersaletimechk);
}

TEST_F(Clocks, TheAdsFreeOfferIsDueAfterADayOrWhenItsDateIsDamaged) {
    Launch();
    EXPECT_FALSE(Manager().m_addfreedisplaychk);
    EXPECT_EQ(devices.prefs->GetString("AddFreeDate"), "2025/06/03 14:00:00");
    devices.clock->Advance(kDay + 1);
    Launch();
    EXPECT_TRUE(Manager().m_addfreedisplaychk);

    Timers().AddFreeSetting();
    EXPECT_FALSE(Timers().AddFreeCheck());
    devices.prefs->SetString("AddFreeDate", "tomorrow");
    EXPECT_TRUE(Timers().AddFreeCheck());
}

TEST_F(Clocks, TheSpecialMissionOpensEveryThirdDayAndRunsOutAfterOne) {
    Launch();
    EnterMap();
    EXPECT_FALSE(Timers().missiontimechk);
    Data().Store(&GameData::NowMissionLevel, 2);

    devices.clock->Advance(3 * kDay + 1);
    Launch();
    const MapLabels& labels = EnterMap();
    EXPECT_EQ(Data().NowMissionLevel, 0);
    Player::Wait(2.5);
    EXPECT_EQ(labels.mission, "23:59:57");

    Data().Store(&GameData::NowMissionLevel, 3);
    devices.clock->Advance(kDay);
    Player::Wait(1);
    EXPECT_FALSE(labels.showsMissionIcon || Timers().missiontimechk);
    EXPECT_EQ(Prefs::GetInt("nowmissionlevel", -1), 0);
    EXPECT_EQ(Prefs::GetLong("MissionTime", -1), 0);
}

TEST_F(Clocks, EachFreeCoinCoolDownEndsOnTheNextReward) {
    devices.resources->Overlay("Table/11_freecoin", "1|5|0|1|50\n2|70|0|1|60\n");
    Launch();
    const MapLabels& labels = EnterMap();
    for (const auto& [shown, nextRow] : {std::pair{"00:05", 1}, {"01:10", 0}}) {
        Timers().StartFreeCoinCoolDown();
        EXPECT_EQ(labels.freeCoin, shown);
        EXPECT_EQ(Prefs::GetLong("FreeCoinTime"), Timers().m_freecointime);
        Player::Wait(72);
        EXPECT_FALSE(Timers().freecoinchk);
        EXPECT_EQ(Prefs::GetInt("FreeRewardnowindex", -1), nextRow);
    }
}

}  // namespace
}  // namespace snackvolt
