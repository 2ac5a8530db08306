#pragma once

#include <span>
#include <string_view>

#include "core/stage/ColorType.h"
#include "core/stage/ItemType.h"

namespace snackvolt {

class GameObject;
class Item;

/// What a kind of piece takes part in.
struct ItemFlags {
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;  ///< A burst next to it bursts it.
    bool HaveNextItem =
        false;  ///< It leaves something of its own, so a match puts its special piece elsewhere.
};

/// Everything that the pieces of one kind share: a row of the table in ItemKind.cpp.
struct ItemKind {
    /// As `cashSprite`: the piece keeps its drawing and wears a badge.
    static constexpr std::string_view kCashBadge = "item_cash_badge";

    ItemType type;
    /// Adds the class that plays this kind.
    Item& (*add)(GameObject& object, const ItemKind& kind);
    ItemFlags flags;
    int CreateScore;
    int DestoryScore;
    /// A name that ends in '_' stands for six drawings, one for each colour.
    std::string_view sprite;
    /// The look of a blue piece in cash mode, if it has one.
    std::string_view cashSprite;

    static std::span<const ItemKind> All();
    /// Null for a type that is no piece.
    static const ItemKind* Find(ItemType type);
    /// `wanted`, or None for a kind of piece that has no colour.
    static ColorType ColorFor(ItemType type, ColorType wanted);
};

}  // namespace snackvolt
