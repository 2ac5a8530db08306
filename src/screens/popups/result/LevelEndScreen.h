#pragma once

namespace snackvolt {

/// The reward layer's screen that follows every result, as the result popup reaches it through
/// Port<LevelEndScreen>. When it is done it calls GameResultPop::nextlevelclick.
///
/// It shares the display with the result, so it keeps below kTop and lets the pointer through above it.
class LevelEndScreen {
public:
    static constexpr float kTop = -175;

    /// Counts the stage that the stage controller has just cleared, and opens the screen.
    virtual void loadNextLevel() = 0;
    /// The result has closed. The screen goes at once, unless it is on its way out; a reward that was claimed
    /// already is still paid.
    virtual void Dismiss() = 0;

protected:
    ~LevelEndScreen() = default;
};

}  // namespace snackvolt
