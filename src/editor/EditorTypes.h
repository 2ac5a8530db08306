#pragma once

#include "core/stage/ColorType.h"
#include "core/stage/ItemType.h"
#include "core/stage/PanelType.h"
#include "core/util/EnumUtil.h"

namespace snackvolt {

/// What a palette entry paints.
enum class CompType { Item, Panel, Drop, Etc };
SNACKVOLT_ENUM_MEMBERS(CompType, Item, Panel, Drop, Etc)

enum class EtcType { Focus };
SNACKVOLT_ENUM_MEMBERS(EtcType, Focus)

/// The layer that a palette entry is labelled with. The cell decides the layer by the panel's type.
enum class PanelSort { Default, Bottom, Floor, Under, Upper, Top };
SNACKVOLT_ENUM_MEMBERS(PanelSort, Default, Bottom, Floor, Under, Upper, Top)

/// A panel as a cell of the editor holds it: what the stage stores of one layer, less its number.
struct PanelLayer {
    PanelType type{};
    int defence = -1;

    bool operator==(const PanelLayer&) const = default;
};

/// A piece as a cell of the editor holds it.
struct ItemLayer {
    ItemType type = ItemType::Normal;
    ColorType color = ColorType::Rnd;

    bool operator==(const ItemLayer&) const = default;
};

}  // namespace snackvolt
