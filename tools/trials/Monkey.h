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
    /// Wandering at random, it gets from any screen to a stage in a small part of this many actions.
    static constexpr int kPatience = 3000;

    /// The options need a data folder, for the save has to outlast a restart.
    explicit Monkey(GameOptions options, int patience = kPatience);

    /// Does one thing. Throws PlayError when the game misses some content, or when no stage could be played
    /// for `patience` actions.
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
    int m_Patience;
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
