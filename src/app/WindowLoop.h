#pragma once

#include <chrono>

#include "engine/graphics/Renderer.h"

namespace snackvolt {

class Engine;
class Window;

/// Runs the game in the window, in step with the real clock. Only what differs from the last frame is drawn,
/// and while the window is minimised the game is paused. Neither the engine nor the window may go first.
class WindowLoop {
public:
    using RealClock = std::chrono::steady_clock;

    struct Statistics {
        int steps = 0;
        /// Those that ran in time to be shown: the game's frames a second, however few of them needed
        /// drawing.
        int framesShown = 0;
        int framesDrawn = 0;
    };

    WindowLoop(Engine& engine, Window& window);

    /// Until the window is closed or the game quits.
    void Run() { RunUntil(RealClock::time_point::max()); }
    /// The same, but no later than `end`.
    void RunUntil(RealClock::time_point end);
    /// Since the loop began.
    Statistics GetStatistics() const;

private:
    void TakeEvents();
    void SleepWhileMinimised();
    void SetPaused(bool paused);
    int RunDueSteps();
    void FollowDesignSize();

    Engine& m_Engine;
    Window& m_Window;
    Renderer m_Renderer;
    Vec2 m_FittedSize;
    RealClock::time_point m_NextStep = RealClock::now();
    Statistics m_Statistics;
    /// The player did something in the steps since the last drawing.
    bool m_HadInput = false;
};

/// Runs the game in the window until the window is closed or the game quits.
void RunInWindow(Engine& engine, Window& window);

}  // namespace snackvolt
