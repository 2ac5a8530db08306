#pragma once

#include <vector>

namespace snackvolt {

class Board;

/// Some cells. Cells last as long as the scene, so such a list never dangles.
using BoardList = std::vector<Board*>;

}  // namespace snackvolt
