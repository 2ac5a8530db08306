#include <algorithm>

#include "budgets/BlindCanvas.h"
#include "budgets/Budget.h"
#include "engine/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "harness/HeadlessGame.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "screens/popups/Popup_Manager.h"
#include "trials/RandomStage.h"
#include "trials/Workers.h"

namespace snackvolt {
namespace {

constexpr double kFrameMilliseconds = 2;
constexpr double kDrawCalls = 30;
constexpr int kRepeats = 10;
/// For the HUD to slide in and the gravity arrows to pass.
constexpr double kCalmSeconds = 3;

/// The whole game, with a note of what each frame costs: its update and its draw list.
class FrameMeter {
public:
    void Open(const Stage& stage) {
        Player::OpenStage(stage);
        Player::PlayOut();
        Player::Wait(kCalmSeconds);
        m_Renderer.DrawFrame();
    }

    void RunFrame() {
        const double start = CpuSeconds();
        Player::RunFrames(1);
        m_Renderer.BuildDrawList();
        m_Milliseconds.push_back((CpuSeconds() - start) * 1000);
        m_MostDrawCalls = std::max(m_MostDrawCalls, m_Renderer.GetStatistics().drawCalls);
    }

    void RunTurn() {
        while (!MatchManager::Instance().IsWaitingForMove() && !Player::IsStageOver())
            RunFrame();
    }

    /// The 99th percentile of the times, and the most draw calls.
    std::vector<double> Figures() {
        std::ranges::sort(m_Milliseconds);
        return {m_Milliseconds.at(m_Milliseconds.size() * 99 / 100), static_cast<double>(m_MostDrawCalls)};
    }

    Renderer& GetRenderer() { return m_Renderer; }

private:
    HeadlessGame m_Game;
    BlindCanvas m_Canvas;
    Renderer m_Renderer{m_Canvas};
    std::vector<double> m_Milliseconds;
    int m_MostDrawCalls = 0;
};

std::vector<double> MeasureCascades() {
    FrameMeter meter;
    meter.Open(StageWithColorGoals(999));
    for (Bot bot{1}; !Player::IsStageOver(); meter.RunTurn())
        bot.Move();
    return meter.Figures();
}

std::vector<double> MeasureTwoRainbows() {
    constexpr Swap kPair{{3, 4}, {4, 4}};
    Stage stage = StageWithColorGoals(999);
    for (const Point cell : {kPair.from, kPair.to}) {
        stage.items[cell.x + Stage::kSide * cell.y] = ItemType::Rainbow;
        stage.colors[cell.x + Stage::kSide * cell.y] = ColorType::None;
    }

    FrameMeter meter;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        meter.Open(stage);
        Player::DragPiece(kPair);
        meter.RunTurn();
    }
    return meter.Figures();
}

std::vector<double> MeasureBonusTime() {
    // Goals that are met already turn every move into a bonus piece.
    Stage stage = StageWithColorGoals(0);
    stage.limit_Move = 30;

    FrameMeter meter;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Player::OpenStage(stage);
        meter.RunTurn();
    }
    return meter.Figures();
}

// Scrolls along the whole route.
std::vector<double> MeasureWorldMap() {
    constexpr int kFrames = 3000;
    FrameMeter meter;
    Player::PutAwayRewardScreens();
    Popup_Manager::Instance().Init();
    MatchManager::Instance().EndGame();
    Player::Wait(kCalmSeconds);
    Popup_Manager::Instance().Init();

    for (int frame = 0; frame < kFrames; ++frame) {
        Input::Current().Push({.kind = InputEvent::Kind::Wheel, .wheel = 0.5f});
        meter.RunFrame();
    }
    return meter.Figures();
}

// It covers the first stage of a day. As on the other screens, the frame that first draws it is not counted.
std::vector<double> MeasureScratchCard() {
    FrameMeter meter;
    meter.GetRenderer().DrawFrame();
    for (int frame = 0; frame < kCalmSeconds * Time::kFramesPerSecond; ++frame)
        meter.RunFrame();
    return meter.Figures();
}

// Until the hint comes, nothing on a waiting board has a reason to move.
std::vector<double> MeasureRest() {
    FrameMeter meter;
    meter.Open(PlainStage());
    int drawn = 0;
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        Player::RunFrames(1);
        drawn += meter.GetRenderer().DrawFrame();
    }
    return {static_cast<double>(drawn)};
}

}  // namespace

Stage StageWithColorGoals(int count) {
    Stage stage = PlainStage();
    stage.missionType = MissionType::OrderN;
    stage.isOrderNMission = true;
    stage.isScoreMission = false;
    stage.missionInfo.clear();
    for (const MissionKind color :
         {MissionKind::Red, MissionKind::Yellow, MissionKind::Green, MissionKind::Blue})
        stage.missionInfo.push_back({MissionType::OrderN, color, count});
    return stage;
}

std::vector<Measurement> FrameMeasurements() {
    const auto time = [](std::string_view name) { return Budget{name, "ms at p99", kFrameMilliseconds}; };
    const auto calls = [](std::string_view name) { return Budget{name, "draw calls", kDrawCalls}; };
    return {
        {{time("cascades/frame"), calls("cascades/batches")}, MeasureCascades},
        {{time("two_rainbows/frame"), calls("two_rainbows/batches")}, MeasureTwoRainbows},
        {{time("bonus_time/frame"), calls("bonus_time/batches")}, MeasureBonusTime},
        {{time("world_map/frame"), calls("world_map/batches")}, MeasureWorldMap},
        {{time("scratch_card/frame"), calls("scratch_card/batches")}, MeasureScratchCard},
        {{{"at_rest/drawing", "frames a second", 0}}, MeasureRest},
    };
}

}  // namespace snackvolt
