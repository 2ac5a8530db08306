#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <sched.h>
#include <sys/resource.h>

#include "app/WindowLoop.h"
#include "budgets/Budget.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "harness/HeadlessGame.h"
#include "harness/StagePlayer.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "platform/Window.h"
#include "screens/popups/Popup_Manager.h"
#include "trials/RandomStage.h"

namespace snackvolt {
namespace {

using RealClock = WindowLoop::RealClock;

constexpr double kMeasuredSeconds = 10;
/// For the first drawings, which read the textures.
constexpr double kSettlingSeconds = 2;
constexpr int kHeldCores = 2;
/// The longest that the board may take to offer a hint, or a card to open.
constexpr double kLongestWait = 30;
constexpr double kCalmSeconds = 3;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Keeps this process, and every thread that it starts later, to the first few cores that it may use.
void HoldToCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t held;
    CPU_ZERO(&held);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&held) < count; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &held);
    }
    if (sched_setaffinity(0, sizeof held, &held) != 0) throw std::runtime_error("Cannot hold to two cores");
}

/// The whole game in a real window, drawn with GL on the processor as on a machine without a graphics card,
/// and what the whole process costs while it runs in step with the clock.
class WindowMeter {
public:
    struct Figures {
        double shareOfACore = 0;  ///< In per cent.
        double framesShown = 0;   ///< A second.
    };

    explicit WindowMeter(std::optional<int> cores) : m_Window(Open(cores)) {
        fmt::print(stderr, "Drawing with {}\n", m_Window.DrawingMethod());
    }

    /// `everyFrame` runs between the frames of the loop, as a player would act. Without it the loop runs on
    /// its own, as in the game.
    Figures Measure(const std::function<void()>& everyFrame = {}) {
        RunFor(kSettlingSeconds, everyFrame);
        const double cpuBefore = ProcessCpuSeconds();
        const int shownBefore = m_Loop.GetStatistics().framesShown;
        const RealClock::time_point start = RealClock::now();
        RunFor(kMeasuredSeconds, everyFrame);
        const double seconds = std::chrono::duration<double>(RealClock::now() - start).count();
        return {(ProcessCpuSeconds() - cpuBefore) / seconds * 100,
                (m_Loop.GetStatistics().framesShown - shownBefore) / seconds};
    }

private:
    static Window Open(std::optional<int> cores) {
        // Threads that the GL driver starts later keep to these cores too.
        if (cores) HoldToCores(*cores);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return Window{"Snackvolt bench", kDesignSize};
    }

    void RunFor(double seconds, const std::function<void()>& everyFrame) {
        constexpr auto kFrame = std::chrono::microseconds{16'667};
        const RealClock::time_point end = RealClock::now() + std::chrono::duration_cast<RealClock::duration>(
                                                                 std::chrono::duration<double>{seconds});
        if (!everyFrame) return m_Loop.RunUntil(end);
        for (RealClock::time_point now = RealClock::now(); now < end; now = RealClock::now()) {
            m_Loop.RunUntil(std::min(end, now + kFrame));
            everyFrame();
        }
    }

    Window m_Window;
    HeadlessGame m_Game;
    WindowLoop m_Loop{Engine::Current(), m_Window};
};

void WaitFor(const std::function<bool()>& done, const char* what) {
    if (!Player::WaitUntil(done, kLongestWait)) throw std::runtime_error(fmt::format("{} never came", what));
}

void ShowWaitingStage() {
    Player::PutAwayRewardScreens();
    Player::OpenStage(PlainStage());
    Player::PlayOut();
    WaitFor([] { return MatchManager::Instance().m_HintOffer; }, "The hint");
}

void ShowWorldMap() {
    Player::PutAwayRewardScreens();
    Popup_Manager::Instance().Init();
    MatchManager::Instance().EndGame();
    Player::Wait(kCalmSeconds);
    Popup_Manager::Instance().Init();
}

// The card that covers the first stage of a day, opened.
std::vector<double> MeasureDailyCard(std::optional<int> cores) {
    WindowMeter meter{cores};
    Player::Wait(kCalmSeconds);
    const WindowMeter::Figures figures = meter.Measure();
    return {cores ? figures.framesShown : figures.shareOfACore};
}

std::vector<double> MeasureWaitingStage() {
    WindowMeter meter{std::nullopt};
    ShowWaitingStage();
    return {meter.Measure().shareOfACore};
}

std::vector<double> MeasureWorldMap() {
    WindowMeter meter{std::nullopt};
    ShowWorldMap();
    return {meter.Measure().shareOfACore};
}

// The bot moves as soon as the board waits, so something is always falling or bursting. Its press, slide and
// release go to the frames that the loop runs, one each, as a player's would.
std::vector<double> MeasureCascades() {
    using enum InputEvent::Kind;
    WindowMeter meter{kHeldCores};
    Player::PutAwayRewardScreens();
    Stage stage = StageWithColorGoals(999);
    stage.limit_Move = 999;
    Player::OpenStage(stage);
    Bot bot{1};
    std::deque<InputEvent> drag;
    std::int64_t lastFrame = -1;
    return {meter
                .Measure([&] {
                    // One event to a frame.
                    if (std::exchange(lastFrame, Time::Frame()) == Time::Frame()) return;
                    if (!drag.empty()) {
                        Input::Current().Push(drag.front());
                        drag.pop_front();
                    } else if (MatchManager::Instance().IsWaitingForMove()) {
                        const std::optional<Swap> swap = bot.ChooseSwap();
                        if (!swap) throw std::runtime_error("The bot found no move");
                        const Vec2 to = Player::PointOf(swap->to);
                        drag = {{.kind = PointerDown, .position = Player::PointOf(swap->from)},
                                {.kind = PointerMove, .position = to},
                                {.kind = PointerUp, .position = to}};
                    }
                })
                .framesShown};
}

}  // namespace

std::vector<Measurement> WindowMeasurements() {
    const auto share = [](std::string_view name, double limit) { return Budget{name, "% of a core", limit}; };
    const auto rate = [](std::string_view name) {
        return Budget{name, "frames a second", 58, Budget::Bound::AtLeast};
    };
    return {
        {{share("window/stage_with_hint", 10)}, MeasureWaitingStage},
        {{share("window/daily_card", 60)}, [] { return MeasureDailyCard(std::nullopt); }},
        {{share("window/world_map", 5)}, MeasureWorldMap},
        {{rate("window/daily_card_2_cores")}, [] { return MeasureDailyCard(kHeldCores); }},
        {{rate("window/cascades_2_cores")}, MeasureCascades},
    };
}

}  // namespace snackvolt
