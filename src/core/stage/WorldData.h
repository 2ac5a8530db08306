#pragma once

#include <map>

#include "core/stage/MissionInfo.h"

namespace snackvolt {

/// What the route knows about the stages without loading them.
struct WorldData {
    /// The main goal family by stage number. The file writes the numbers as decimal keys.
    std::map<int, MissionType> m_DicMissionType;
};

}  // namespace snackvolt
