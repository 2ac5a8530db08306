#pragma once

#include "core/stage/Stage.h"

namespace snackvolt {

/// What must hold of a board whenever it waits for a move. Make it when the stage has been laid out, for it
/// notes the matches that the stage itself has drawn: those may stand until something disturbs them.
class BoardInvariants {
public:
    BoardInvariants();

    /// Throws a PlayError that says what is broken, and where.
    void Check() const;

private:
    void CheckMatches() const;

    /// The colour of each cell's match at the start, or None.
    Stage::PerCell<ColorType> m_DrawnMatches{};
};

}  // namespace snackvolt
