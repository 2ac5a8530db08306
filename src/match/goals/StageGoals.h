#pragma once

#include "core/stage/Stage.h"

// What follows for a stage's goals from its board. These read the record only, so they need no scene.
namespace snackvolt {

/// The layers of all panels of a type.
int CheckPanelCnt(const Stage& stage, PanelType type);
/// The panels of a type, whatever their layers.
int CheckPanelCnt_NotDef(const Stage& stage, PanelType type);
int CheckItemCnt(const Stage& stage, ItemType type);
/// The cells that can take jam, once their blockers are gone, and have none.
int CheckNotJamBoard(const Stage& stage);

/// The stage's flag for a family of goals. Steles and score always count.
bool CountsFamily(const Stage& stage, MissionType type);

/// Adds the goal that steles imply, and sets the count of each goal that asks for all there is of something.
void DeriveGoals(Stage& stage);

}  // namespace snackvolt
