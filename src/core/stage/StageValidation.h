#pragma once

#include "core/DataError.h"
#include "core/stage/Stage.h"

namespace snackvolt {

/// Throws a DataError that names the field at fault when the game could not play this stage: no colour, an
/// index out of range, a part missing from a larger object, a belt that doesn't join up. A stage that is
/// merely odd (no spawn line, empty cells, no goals) passes.
void ValidateStage(const Stage& stage);

}  // namespace snackvolt
