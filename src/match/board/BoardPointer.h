#pragma once

namespace snackvolt {

class Board;

/// Lets a cell take the pointer and pass it on to its piece. The areas belong to the cells, which stand
/// still, so a piece answers in its own cell whatever it is drawn over and however it is scaled.
void AddPointerArea(Board& cell);

}  // namespace snackvolt
