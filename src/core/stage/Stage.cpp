/*
 * Puts U first in every cell's directions, keeping whatever further directions a cell already has.
 */
#include "core/stage/Stage.h"

namespace snackvolt {

void Stage::CreateGravity() {
    DropDirs.resize(kCellCount);
    for (std::vector<DROP_DIR>& directions : DropDirs) {
        if (directions.empty()) directions.emplace_back();
        directions.front() = DROP_DIR::U;
    }
}

}  // namespace snackvolt
