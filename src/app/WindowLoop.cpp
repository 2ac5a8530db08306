#include "app/WindowLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "platform/AudioOutput.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"
#include "platform/Window.h"

namespace snackvolt {
namespace {

using RealClock = WindowLoop::RealClock;

constexpr auto kStepTime = std::chrono::nanoseconds{std::chrono::seconds{1}} / Time::kFramesPerSecond;
/// After a longer stall the game goes on from where it was, and doesn't race to make up the time.
constexpr int kMostStepsPerDrawing = 6;

}  // namespace

WindowLoop::WindowLoop(Engine& engine, Window& window)
    : m_Engine(engine),
      m_Window(window),
      m_Renderer(window.GetCanvas()),
      m_FittedSize(engine.GetScreen().designSize) {
    m_Renderer.SlowDrift();
}

void WindowLoop::RunUntil(RealClock::time_point end) {
    int skipping = 0;
    while (!m_Engine.IsQuitting() && RealClock::now() < end) {
        TakeEvents();
        if (m_Window.IsMinimised()) SleepWhileMinimised();
        const int steps = RunDueSteps();
        FollowDesignSize();
        // A loop that wakes early has no new frame to show.
        if (steps > 0) {
            m_Statistics.steps += steps;
            // Frames that it slept through on purpose were on time too.
            m_Statistics.framesShown += std::min(steps, 1 + std::exchange(skipping, 0));
            // While only what moves for looks changes, most frames have nothing to draw, and building their
            // draw lists would cost more than the drawings. What the player does is shown at once.
            const int skippable = std::exchange(m_HadInput, false) ? 0 : m_Renderer.FramesThatMaySkip();
            if (steps <= skippable) {
                m_Renderer.SkipFrame(steps);
            } else {
                m_Renderer.SkipFrame(steps - 1);
                m_Statistics.framesDrawn += m_Renderer.DrawFrame();
            }
        }
        // Frames that will be skipped needn't wake the loop: it sleeps until the next drawing is due, or
        // until the player does something.
        skipping = m_Engine.GetInput().HasQueued() ? 0 : m_Renderer.FramesThatMaySkip();
        const RealClock::time_point wake = std::min(m_NextStep + skipping * kStepTime, end);
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - RealClock::now());
        if (skipping > 0 && wait.count() > 0 && m_Window.WaitForEvent(static_cast<int>(wait.count())))
            continue;
        std::this_thread::sleep_until(wake);
    }
}

WindowLoop::Statistics WindowLoop::GetStatistics() const {
    return m_Statistics;
}

void WindowLoop::TakeEvents() {
    Window::Events events = m_Window.PollEvents();
    if (events.closeRequested) m_Engine.Quit();
    if (events.needsRedraw) m_Renderer.Invalidate();
    if (events.focusLost) m_Engine.GetInput().onFocusLost.Raise();
    if (events.focusGained) m_Engine.GetInput().onFocusGained.Raise();

    Screen& screen = m_Engine.GetScreen();
    screen.windowSize = m_Window.GetCanvas().Size();
    for (InputEvent& event : events.input) {
        event.position = screen.ToDesign(event.position);
        m_Engine.GetInput().Push(std::move(event));
    }
}

void WindowLoop::SleepWhileMinimised() {
    SetPaused(true);
    while (m_Window.IsMinimised() && !m_Engine.IsQuitting()) {
        m_Window.WaitForEvent();
        TakeEvents();
    }
    if (!m_Engine.IsQuitting()) SetPaused(false);
    m_NextStep = RealClock::now();
}

void WindowLoop::SetPaused(bool paused) {
    Devices& devices = m_Engine.GetDevices();
    devices.audio->SetPaused(paused);
    m_Engine.onApplicationPause.Raise(paused);
    // No frame will end for a while, and what the listeners saved mustn't wait for one.
    devices.prefs->Commit();
}

// More than one step means that the last drawing took too long, and the steps before the last were never
// shown.
int WindowLoop::RunDueSteps() {
    const RealClock::time_point now = RealClock::now();
    m_NextStep = std::max(m_NextStep, now - (kMostStepsPerDrawing - 1) * kStepTime);
    int steps = 0;
    for (; m_NextStep <= now && !m_Engine.IsQuitting(); m_NextStep += kStepTime, ++steps) {
        m_HadInput = m_HadInput || m_Engine.GetInput().HasQueued();
        m_Engine.RunFrame();
    }
    return steps;
}

// A scene may choose a design area of another shape.
void WindowLoop::FollowDesignSize() {
    const Vec2 size = m_Engine.GetScreen().designSize;
    if (std::exchange(m_FittedSize, size) != size) m_Window.FitTo(size);
}

void RunInWindow(Engine& engine, Window& window) {
    if (const Sprite icon{"app_icon"}) window.SetIcon(ReadSpriteImage(*icon.Info()));
    WindowLoop{engine, window}.Run();
}

}  // namespace snackvolt
