/*
 * Checks what hangs on the date: the network's time, the hot-time windows, the ads-free offer, the
 * special mission and the free coin's cool-down. Most tests move a simulated clock and launch
 * again over the same store, so that saved dates meet a later or an earlier now. The query's own
 * tests use real sockets and threads instead, with a server on loopback that writes its address
 * into the settings before the query is made. Frames pass only when a test runs them, which lets
 * it measure a wait exactly.
 */
#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include <arpa/inet.h>

#include "CoreTest.h"
#include "core/CorePorts.h"
#include "core/tables/TableDataManager.h"
#include "core/time/NetworkTimeQuery.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "platform/Ciphers.h"
#include "platform/FileDescriptor.h"
#include "platform/PreferenceStore.h"
#include "platform/UdpClient.h"

namespace snackvolt {
namespace {

constexpr double kDay = 86400;

// Keeps the last text that the timers sent to each label. The icon starts as shown, so a test can
// see that it was hidden.
struct MapLabels final : Component, WorldMapTimers {
    void missiontimedisplay(const std::string& time) override { mission = time; }
    void HideMissionIcon() override { showsMissionIcon = false; }
    void freecointimedisplay(const std::string& time) override { freeCoin = time; }
    void freecoindisplay() override {}

    std::string mission, freeCoin;
    bool showsMissionIcon = true;
};

/// Stands for the title screen's loading bar.
struct LoadingBar final : Component, LoadingDisplay {
    void ProgressLoading() override {}
    void ProgressState() override { ++steps; }
    void ProgressPart(float share) override { parts.push_back(share); }
    void ProgressLoadingEnd() override {}

    int steps = 0;
    std::vector<float> parts;
};

/// A time server on loopback. It hears one query on a thread of its own and gives one answer, or none.
class FakeTimeServer {
public:
    // Binds to port 0, so the system picks a free port, which getsockname then reads back for the
    // settings. The thread starts last, but a query that is sent before it runs isn't lost: the
    // bound socket holds it.
    explicit FakeTimeServer(std::optional<std::string> answer) {
        auto* generic = reinterpret_cast<sockaddr*>(&m_Address);
        EXPECT_EQ(bind(m_Socket.Number(), generic, m_Size), 0);
        getsockname(m_Socket.Number(), generic, &m_Size);
        // Without a limit, a query that never comes would leave recvfrom waiting, and the
        // destructor would wait for the thread without end.
        const timeval patience{.tv_sec = 10};
        setsockopt(m_Socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Settings::Current().timeServer = {"127.0.0.1", ntohs(m_Address.sin_port)};

        m_Serving = std::jthread{[this, answer = std::move(answer)] {
            char request[64]{};
            // The client's address overwrites the server's own, which isn't needed any more once
            // the port is in the settings.
            auto* client = reinterpret_cast<sockaddr*>(&m_Address);
            EXPECT_EQ(recvfrom(m_Socket.Number(), request, sizeof request, 0, client, &m_Size), 48);
            // In binary 00 011 011: no leap warning, version 3, mode 3 for a client. The answers
            // below carry mode 4, for a server.
            EXPECT_EQ(request[0], 0x1B);
            if (answer) sendto(m_Socket.Number(), answer->data(), answer->size(), 0, client, m_Size);
        }};
    }

private:
    FileDescriptor m_Socket{socket(AF_INET, SOCK_DGRAM, 0)};
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t m_Size = sizeof m_Address;
    // Declared last, so it is destroyed first: the thread is joined while the socket and the
    // address that it uses still exist.
    std::jthread m_Serving;
};

class Clocks : public CoreTest {
protected:
    static TimeManager& Timers() { return TimeManager::Instance(); }

    MapLabels& EnterMap() {
        MapLabels& labels = Root().Add<MapLabels>();
        // The labels are connected before Init, so that whatever Init sends to the map can reach
        // them.
        Port<WorldMapTimers>::Connect(labels);
        Timers().Init();
        return labels;
    }

    /// Asks a server on loopback that gives this answer. No frame passes, so the query can't give up.
    DateTime AskServerThatSays(std::string answer) {
        const FakeTimeServer server{std::move(answer)};
        devices.udp = std::make_unique<SocketUdpClient>();
        NetworkTimeQuery query = GameManager::GetNetworkTime();
        // Up to 10,000 polls with at least a millisecond between them give the server some ten
        // seconds of real time. A refused answer ends the loop as well: Poll then yields a time of
        // 0 ticks, not an empty optional.
        for (int poll = 0; poll < 10'000; ++poll) {
            if (const std::optional<DateTime> time = query.Poll()) return *time;
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        ADD_FAILURE() << "No answer came";
        return {};
    }

    /// Launches in a hot-time window and says how long the loading bar waited for the time, in seconds of
    /// frames.
    double LaunchAndTimeTheTimeQuery() {
        // Three in the morning lies in a hot-time window, so a launch that learns the time can
        // turn on the reward and the sale.
        SetClock(DateTime::FromCivil(2025, 6, 2, 3));
        LoadingBar* bar = nullptr;
        addToScene = [&bar](GameObject& root) {
            Port<LoadingDisplay>::Connect(*(bar = &root.Add<LoadingBar>()));
        };
        engine.LoadScene("core");
        Player::RunFrames(1);
        // The fifth step is the one at which the loading waits for the time. The bar stays at 5
        // until an answer comes or the query gives up.
        while (bar->steps < 5)
            Player::RunFrames(1);
        const double asked = Time::RealNow();
        // The 10 seconds stop a wait that would never end; the caller's comparison then fails
        // instead of the test hanging.
        while (bar->steps == 5 && Time::RealNow() - asked < 10)
            Player::RunFrames(1);
        const double waited = Time::RealNow() - asked;
        // Meanwhile the bar creeps on, to nearly full.
        EXPECT_TRUE(std::ranges::is_sorted(bar->parts));
        // A quick answer can leave the bar no time to creep, and perhaps no parts at all, so its
        // end is checked only after a long wait.
        if (waited > 1) {
            EXPECT_NEAR(bar->parts.back(), 1, 0.01);
        }
        EXPECT_TRUE(Player::WaitUntil([] { return Manager().IsLoaded(); }));
        // The function refers to the local bar, which ends with this call. Kept, it would write
        // through a dead reference at the next launch.
        addToScene = nullptr;
        return waited;
    }
};

TEST_F(Clocks, ShowHoursOnlyFromOneHourOn) {
    // Hours aren't folded into days: 90061 is 25 * 3600 + 60 + 1, which reads 25:01:01.
    for (const auto& [seconds, text] :
         {std::pair{59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}})
        EXPECT_EQ(TimeManager::MakeTimeFromSecond(seconds), text);
}

TEST_F(Clocks, TheTimeQueryBelievesOnlyASynchronisedServersAnswer) {
    // Builds the 48 bytes of an answer: 2 for header and stratum, 38 zeros and the 8 of the time
    // sent. The stamp's first half counts seconds from 1900 and its second half is a fraction:
    // e8754700 is 3,900,000,000 seconds, and 80000000 adds half a second. When the top bit of the
    // seconds is clear, they count from 2036 instead, so 00000064 lies 100 seconds after 06:28:16.
    const auto answer = [](char header, char stratum, std::string_view stamp) {
        return std::string{header, stratum} + std::string(38, '\0') + Ciphers::FromHex(stamp).value();
    };
    const struct {
        std::string answer;
        DateTime time;  ///< 0 ticks for none.
    } kAnswers[] = {
        {answer(0x1C, 1, "e875470080000000"), DateTime::FromCivil(2023, 8, 2, 21, 20).AddMilliseconds(500)},
        {answer(0x1C, 15, "e875470000000000"), DateTime::FromCivil(2023, 8, 2, 21, 20)},
        {answer(0x5C, 2, "e875470000000000"), DateTime::FromCivil(2023, 8, 2, 21, 20)},  // A leap second due.
        // Seconds that start again from 0 lie after 2036-02-07 06:28:16.
        {answer(0x1C, 1, "0000006400000000"), DateTime::FromCivil(2036, 2, 7, 6, 29, 56)},
        {answer(0x1C, 1, "7fffffff00000000"), DateTime::FromCivil(2104, 2, 26, 9, 42, 23)},
        {answer(0x1C, 1, "8000000000000000"), DateTime::FromCivil(1968, 1, 20, 3, 14, 8)},
        {answer(0x1C, 0, "e875470000000000"), {}},   // Kiss-o'-death.
        {answer(0xDC, 1, "e875470000000000"), {}},   // Unsynchronised.
        {answer(0x1C, 16, "e875470000000000"), {}},  // No stratum.
        {answer(0x1B, 1, "e875470000000000"), {}},   // Another client.
        {answer(0x1C, 1, "0000000000000000"), {}},
        {"\x1C garbage", {}},
    };
    for (const auto& [said, time] : kAnswers) {
        SCOPED_TRACE(Ciphers::ToHex(said));
        EXPECT_EQ(AskServerThatSays(said), time);
    }
}

TEST_F(Clocks, ASilentServerOrAStuckLookupHoldsTheLoadingBackThreeSecondsAndNoFrame) {
    std::promise<void> lookupEnds;
    // Blocks its caller until the promise is kept, like a lookup that gets no reply. share() makes
    // the future copyable, and with it the lambda.
    const auto neverFound = [answer = lookupEnds.get_future().share()](const std::string&, int) {
        answer.wait();
        return std::optional<SocketAddress>{};
    };
    // The simulated server answers at the next frame.
    const double answered = LaunchAndTimeTheTimeQuery();
    // This launch is also the yardstick: the later ones are measured against it, so the frames
    // that every query takes cancel out.
    EXPECT_TRUE(Manager().dailyrewardchk && Timers().supersaletimechk);
    // The launch above took this window's reward. With the flag cleared, a later launch that
    // wrongly believed it knew the time would give the reward again and be noticed.
    Data().Store(&GameData::HotTimeHour1, false);

    {
        // It hears the query but sends nothing, so only the query's own patience can end the wait.
        const FakeTimeServer silent{std::nullopt};
        devices.udp = std::make_unique<SocketUdpClient>();
        EXPECT_NEAR(LaunchAndTimeTheTimeQuery() - answered, NetworkTimeQuery::kPatience, 1.5 * Time::kStep);
        EXPECT_FALSE(Manager().dailyrewardchk || Timers().supersaletimechk);
    }
    Settings::Current().timeServer.host = "time.example";
    devices.udp = std::make_unique<SocketUdpClient>(neverFound);
    EXPECT_NEAR(LaunchAndTimeTheTimeQuery() - answered, NetworkTimeQuery::kPatience, 1.5 * Time::kStep);
    EXPECT_FALSE(Manager().dailyrewardchk || Timers().supersaletimechk);
    // Lets the blocked lookup return. It runs on another thread, as the frames went on meanwhile,
    // and that thread can't end before this.
    lookupEnds.set_value();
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
    // The launches share one store, so their order matters. 2:30 takes the first window's reward
    // and leaves 4:30 only the sale; 12:30 and 19:30 fall into windows of their own. On the 4th,
    // what was taken on the 3rd no longer counts, so 10:30 is rewarded.
    for (const auto& [day, hour, reward, sale] : kLaunches) {
        SetClock(DateTime::FromCivil(2025, 6, day, hour, 30));
        Launch();
        EXPECT_EQ(Manager().dailyrewardchk, reward) << day << " " << hour;
        EXPECT_EQ(Timers().supersaletimechk, sale) << day << " " << hour;
    }
    // The flags speak of a day of the month, whichever month it is.
    SetClock(DateTime::FromCivil(2025, 7, 4, 11));
    // The reward was taken on 4 June at 10:30, so 4 July at 11:00 gets the sale alone.
    Launch();
    EXPECT_FALSE(Manager().dailyrewardchk);
    EXPECT_TRUE(Timers().supersaletimechk);

    Settings::Current().timeServer.host = "";
    // A new day, inside the first window: by the clock alone, both would be due.
    SetClock(DateTime::FromCivil(2025, 6, 5, 3));
    Launch();
    EXPECT_FALSE(Manager().dailyrewardchk || Timers().supersaletimechk);
}

TEST_F(Clocks, TheAdsFreeOfferIsDueAfterADayOrWhenItsDateIsDamaged) {
    Launch();
    EXPECT_FALSE(Manager().m_addfreedisplaychk);
    EXPECT_EQ(devices.prefs->GetString("AddFreeDate"), "2025/06/03 14:00:00");
    // The extra second puts the clock past the end of the wait, so the result doesn't depend on
    // how an exact tie is judged.
    devices.clock->Advance(kDay + 1);
    Launch();
    EXPECT_TRUE(Manager().m_addfreedisplaychk);

    // Starts the wait anew, so that the offer isn't due and the damaged date alone can turn the
    // next check true.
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
    // The launch built a new scene, so the labels of the first map are gone and new ones have to
    // be connected.
    const MapLabels& labels = EnterMap();
    EXPECT_EQ(Data().NowMissionLevel, 0);
    // After 2.5 seconds less than 23:59:58 is left of the day, and the label shows whole seconds.
    Player::Wait(2.5);
    EXPECT_EQ(labels.mission, "23:59:57");

    Data().Store(&GameData::NowMissionLevel, 3);
    devices.clock->Advance(kDay);
    Player::Wait(1);
    EXPECT_FALSE(labels.showsMissionIcon || Timers().missiontimechk);
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Prefs::GetInt("nowmissionlevel", -1), 0);
    EXPECT_EQ(Prefs::GetLong("MissionTime", -1), 0);
}

TEST_F(Clocks, PeriodsBegunWhileTheClockWasAheadRunOnOnceItIsSetBack) {
    // The first launch dates its periods seven months ahead of the second. Had the mission been
    // opened anew, its level would be back at 0 instead of 3.
    SetClock(DateTime::FromCivil(2026, 1, 1, 14));
    Launch();
    Data().Store(&GameData::NowMissionLevel, 3);
    SetClock(DateTime::FromCivil(2025, 6, 2, 14));
    Launch();
    EXPECT_EQ(Data().NowMissionLevel, 3);
    EXPECT_FALSE(Manager().m_addfreedisplaychk);
}

TEST_F(Clocks, EachFreeCoinCoolDownEndsOnTheNextReward) {
    // The second cell is the wait in seconds: 5 shows as 00:05 and 70 as 01:10. After the last row
    // the index goes back to 0.
    devices.resources->Overlay("Table/11_freecoin", "1|5|0|1|50\n2|70|0|1|60\n");
    Launch();
    const MapLabels& labels = EnterMap();
    for (const auto& [shown, nextRow] : {std::pair{"00:05", 1}, {"01:10", 0}}) {
        Timers().StartFreeCoinCoolDown();
        EXPECT_EQ(labels.freeCoin, shown);
        EXPECT_EQ(Prefs::GetLong("FreeCoinTime"), Timers().m_freecointime);
        // Long enough for either wait, the longer being 70 seconds.
        Player::Wait(72);
        EXPECT_FALSE(Timers().freecoinchk);
        EXPECT_EQ(Prefs::GetInt("FreeRewardnowindex", -1), nextRow);
    }
}

}  // namespace
}  // namespace snackvolt
