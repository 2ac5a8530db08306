#pragma once

#include <string>

namespace snackvolt {

class Parent_Pop;

/// "Level 12" for the stage being played. A special-mission stage has no number to show, and goes by the
/// mission's name.
std::string PlayedStageTitle();

/// The player gives the stage up: closes the popup, and then the world map is shown.
void AbandonStage(Parent_Pop& popup);

}  // namespace snackvolt
