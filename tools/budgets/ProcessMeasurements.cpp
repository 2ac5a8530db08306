#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "budgets/BlindCanvas.h"
#include "budgets/Budget.h"
#include "engine/Time.h"
#include "engine/graphics/Renderer.h"
#include "harness/HeadlessGame.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "screens/popups/Popup_Manager.h"
#include "trials/RandomStage.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

namespace snackvolt {
namespace {

constexpr int kSpeedGames = 100;
/// The stages after which memory is compared, and before them those that fill the pools.
constexpr int kGrowthStages = 200;
constexpr int kWarmUpStages = 200;
constexpr int kWindowStages = 3;
/// The window is drawn in every so many frames, which is enough to load all that a stage shows.
constexpr int kFramesPerDrawing = 20;

double ResidentMegabytes() {
    std::ifstream pages{"/proc/self/statm"};
    double mapped = 0;
    double resident = 0;
    pages >> mapped >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Each game is launched anew, and that is part of the time.
std::vector<double> MeasureSpeed() {
    double gameSeconds = 0;
    const double start = CpuSeconds();
    for (int seed = 1; seed <= kSpeedGames; ++seed)
        gameSeconds += PlayStage(PlainStage(), seed, {.wholeGame = true}).gameSeconds;
    return {gameSeconds / (CpuSeconds() - start)};
}

// From an empty data folder to the first picture of the stage, with the frames of loading at a window's pace.
std::vector<double> MeasureLaunch() {
    const TemporaryFolder dataFolder;
    const auto start = std::chrono::steady_clock::now();
    Game game{{.devices = {.dataFolder = dataFolder.Path()}, .skipIntro = true}};
    BlindCanvas canvas;
    Renderer renderer{canvas};
    const auto firstFrame = std::chrono::steady_clock::now();
    do {
        std::this_thread::sleep_until(firstFrame + std::chrono::duration<double>{Time::RealNow()});
        Player::RunFrames(1);
        renderer.DrawFrame();
    } while (!MatchManager::Instance().GameField->IsActive());

    return {std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count()};
}

void PlayStages(int count) {
    for (int seed = 1; seed <= count; ++seed) {
        Player::OpenStage(RandomStage(Random::Rules().Next(), StageMix::Anything));
        PlayRunningStage(seed);
    }
}

std::vector<double> MeasureMemory() {
    const TemporaryFolder dataFolder;
    const HeadlessGame game{{.devices = {.dataFolder = dataFolder.Path()}}};
    PlayStages(kWarmUpStages);
    const double before = ResidentMegabytes();
    PlayStages(kGrowthStages);
    const double after = ResidentMegabytes();
    return {after, (after / before - 1) * 100};
}

// The most that it takes through a few stages with their results, and then the world map.
std::vector<double> MeasureWindowMemory() {
    Window window{"Snackvolt bench", kDesignSize};
    Canvas& canvas = window.GetCanvas();
    canvas.BeginFrame();
    canvas.StartArea({{0, 0}, glm::ivec2{canvas.Size()}});
    canvas.EndFrame();
    const double empty = ResidentMegabytes();

    const HeadlessGame game;
    Renderer renderer{window.GetCanvas()};
    double most = 0;
    const auto show = [&](double seconds) {
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; frame += kFramesPerDrawing) {
            Player::RunFrames(kFramesPerDrawing);
            renderer.DrawFrame();
            most = std::max(most, ResidentMegabytes());
        }
    };

    Bot bot{1};
    for (int stage = 1; stage <= kWindowStages; ++stage) {
        for (Player::OpenStage(stage); !Player::IsStageOver(); show(1)) {
            if (MatchManager::Instance().IsWaitingForMove()) bot.Move();
        }
        show(6);
    }
    Popup_Manager::Instance().Init();
    MatchManager::Instance().EndGame();
    show(3);
    return {most - empty};
}

}  // namespace

std::vector<Measurement> ProcessMeasurements() {
    return {
        {{{"headless/speed", "x real time", 300, Budget::Bound::AtLeast}}, MeasureSpeed},
        {{{"launch/to_stage", "ms", 500}}, MeasureLaunch},
        {{{"memory/headless", "MB", 40}, {"memory/growth", "% in 200 stages", 5}}, MeasureMemory},
        {{{"memory/window", "MB over an empty one", 80}}, MeasureWindowMemory},
    };
}

}  // namespace snackvolt
