#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/stage/PanelType.h"

namespace snackvolt {

class GameObject;
class Panel;

/// A set of PanelFlag.
using PanelFlags = std::uint16_t;

namespace PanelFlag {

// What a piece in the panel's cell may do.
inline constexpr PanelFlags ItemExist = 1 << 0;
inline constexpr PanelFlags ItemDrop = 1 << 1;
inline constexpr PanelFlags ItemMatch = 1 << 2;
inline constexpr PanelFlags ItemSwitch = 1 << 3;
inline constexpr PanelFlags ItemBrust = 1 << 4;
/// It takes hits while it is on top of the stack.
inline constexpr PanelFlags PanelBrust = 1 << 5;
/// It can be got rid of.
inline constexpr PanelFlags PanelDestroy = 1 << 6;
/// A burst next to it hits it.
inline constexpr PanelFlags ArountBrust = 1 << 7;
/// Its cell can take jam and serve goals while it is there.
inline constexpr PanelFlags TogetherMission = 1 << 8;

inline constexpr PanelFlags kFreePiece = ItemExist | ItemDrop | ItemMatch | ItemSwitch | ItemBrust;
inline constexpr PanelFlags kEvery = kFreePiece | PanelBrust | PanelDestroy | ArountBrust | TogetherMission;

}  // namespace PanelFlag

/// Everything that the panels of one type share: a row of the table in PanelKind.cpp.
struct PanelKind {
    PanelType type;
    /// Adds the class that plays this kind.
    Panel& (*add)(GameObject& object, const PanelKind& kind);
    PanelFlags flags;
    int DestoryScore;
    /// The drawing or, when there are `looks`, the start of their numbered names. Empty for an unseen panel.
    std::string_view sprite;
    int looks = 0;

    bool Has(PanelFlags flag) const { return (flags & flag) != 0; }

    static std::span<const PanelKind> All();
    /// Null for a number that is no panel type.
    static const PanelKind* Find(PanelType type);
};

}  // namespace snackvolt
