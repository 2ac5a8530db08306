#pragma once

#include "core/stage/StageCounts.h"

// What follows for a stage's goals from its board. These read the record only, so they need no scene.
namespace snackvolt {

/// The cells that can take jam, once their blockers are gone, and have none.
int CheckNotJamBoard(const Stage& stage);

/// Adds the goal that steles imply, and sets the count of each goal that asks for all there is of something.
void DeriveGoals(Stage& stage);

}  // namespace snackvolt
