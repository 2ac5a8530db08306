#pragma once

#include "match/board/Point.h"

namespace snackvolt {

/// What a stage asks of the tutorial, through Port<StageTutorial>. A stage can be played without one.
class StageTutorial {
public:
    /// A tutorial is running, so the board offers no hint.
    virtual bool IsTutorial() const = 0;
    /// Play is about to begin.
    virtual void Tutorial_Stage_Init() = 0;
    /// Shows the stage's pages in that range. False when it has none.
    virtual bool Tutorial_Start(int stage, int start_page, int end_page) = 0;
    /// Shows one page with its first highlight moved to `cell`. False when there is no such page.
    virtual bool Tutorial_StartAt(int stage, int page, Point cell) = 0;
    /// Ends the present page.
    virtual void Tutorial_End() = 0;
    /// The stage is over or being replaced: the tutorial goes at once, with whatever it was waiting for.
    virtual void Tutorial_Abort() = 0;

protected:
    ~StageTutorial() = default;
};

}  // namespace snackvolt
