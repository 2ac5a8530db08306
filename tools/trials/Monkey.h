#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/Random.h"
#include "harness/HeadlessGame.h"
#include "harness/bot/Bot.h"
#include "platform/Log.h"

namespace snackvolt {

/// Runs the whole game and does anything that a person could, at any moment: it taps, drags, swaps, types,
/// presses back, minimises the window and waits. When the game quits, it starts it again.
class Monkey {
public:
    /// The options need a data folder, for the save has to outlast a restart.
    explicit Monkey(GameOptions options);

    /// Does one thing. Throws PlayError when the game misses some content, or when it has been so long since
    /// a stage could be played that there can't be a way back to one.
    void Act();

    /// The last things that it did, oldest first, a line each.
    std::string Diary() const;
    /// How often it has tapped each button.
    const std::map<std::string, int>& Taps() const { return m_Taps; }

private:
    struct Habit;

    void Note(std::string deed);
    void CheckProgress();
    Vec2 AnyPoint();
    Point AnyCell();

    void TapButton();
    void TapAnywhere();
    void TapCell();
    void DragAnywhere();
    void SwapAnyPieces();
    void PlayWell();
    void ChangeStage();
    void PressBack();
    void TurnWheel();
    void TypeText();
    void Wait();
    void Minimise();
    void SkipTime();
    void Restart();

    GameOptions m_Options;
    Random m_Random;
    Bot m_Bot;
    std::string m_Missing;
    LogCapture m_Capture;
    std::optional<HeadlessGame> m_Game;
    std::map<std::string, int> m_Taps;
    std::string m_LastTap;
    std::deque<std::string> m_Diary;
    int m_ActionsSincePlay = 0;
};

}  // namespace snackvolt
