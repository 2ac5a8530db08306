#pragma once

#include <string>
#include <vector>

#include "core/stage/PanelType.h"

namespace snackvolt {

/// One panel layer of a stage's cell.
struct PanelData {
    PanelType paneltype{};
    int defence = 0;      ///< Hit points or layers. For a stele, its SteleType.
    int value = 0;        ///< For a warp, the number of its pair. For a stele, the index of its anchor cell.
    std::string addData;  ///< For a belt, the JSON text of its ConveyerBeltInfo.

    bool operator==(const PanelData&) const = default;
};

/// The panel layers of one cell, bottom first.
struct Pannels {
    std::vector<PanelData> listinfo;

    /// The lowest layer of that type, or null.
    const PanelData* Find(PanelType type) const {
        for (const PanelData& layer : listinfo)
            if (layer.paneltype == type) return &layer;
        return nullptr;
    }
    bool operator==(const Pannels&) const = default;
};

}  // namespace snackvolt
