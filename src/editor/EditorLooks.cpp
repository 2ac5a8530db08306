/*
 * Translates what a cell holds into the names of sprites and keeps no state between calls. Panels
 * and pieces are looked up through PanelKind and ItemKind, whose sprite is either a full name or a
 * prefix that Numbered completes; a few kinds are answered apart from that. A kind without an
 * entry gives an empty Sprite. SpanOf goes with OfPanel, since a drawing may cover more than its
 * own cell.
 */
#include "editor/EditorLooks.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/stage/SteleType.h"
#include "match/panels/PanelKind.h"
#include "match/pieces/ItemKind.h"

namespace snackvolt::EditorLooks {
namespace {

/// The drawing that a cracker or ring wears when its colour is picked at play.
constexpr int kRandomColour = static_cast<int>(ColorType::Rnd);

// At least two digits: "panel_Stele_" and 3 give "panel_Stele_03".
Sprite Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{:02}", prefix, number);
}

}  // namespace

Sprite OfPanel(PanelLayer layer, int cellIndex) {
    using enum PanelType;
    switch (layer.type) {
        case Default_Empty: return "panel_empty";
        case Creator_Empty: return "panel_creator_empty";
        case Stele:
            return FootprintOf(static_cast<SteleType>(layer.defence)).width > 0
                       ? Numbered("panel_Stele_", layer.defence)
                       : Sprite{"panel_Stele"};
        case Cracker:
        case Ring:
            if (layer.defence == kRandomColour)
                return layer.type == Cracker ? "panel_cracker_rnd" : "panel_ring_rnd";
            break;
        default: break;
    }
    const PanelKind* kind = PanelKind::Find(layer.type);
    if (kind == nullptr || kind->sprite.empty()) return {};
    // Cell 0 takes drawing 1, cell 1 drawing 2, cell 2 drawing 1 again.
    if (layer.type == Default_Full) return Numbered(kind->sprite, 1 + cellIndex % 2);
    // Has to come before the clamp, whose upper bound must not lie below 1. There a defence of -1
    // becomes 1.
    if (kind->looks == 0) return kind->sprite;
    return Numbered(kind->sprite, std::clamp(layer.defence, 1, kind->looks));
}

Sprite OfItem(ItemLayer item) {
    const ItemKind* kind = ItemKind::Find(item.type);
    if (kind == nullptr) return {};
    // Only a name that ends in an underscore has a drawing per colour.
    if (!kind->sprite.ends_with('_')) return kind->sprite;
    if (item.color == ColorType::Rnd && item.type == ItemType::Normal) return OfRandomColour();
    const bool isColour = item.color >= ColorType::RED && item.color <= ColorType::ORANGE;
    return Numbered(kind->sprite, isColour ? static_cast<int>(item.color) : 1);
}

Sprite OfRandomColour() {
    return "item_rnd";
}

Sprite OfDrop(DROP_DIR direction) {
    switch (direction) {
        case DROP_DIR::U: return "gravity_U";
        case DROP_DIR::D: return "gravity_D";
        case DROP_DIR::L: return "gravity_L";
        case DROP_DIR::R: return "gravity_R";
        case DROP_DIR::List: return "icon_list";
    }
    return {};
}

Sprite OfFocus() {
    return "ui_finger";
}

Vec2 SpanOf(PanelLayer layer) {
    if (layer.type == PanelType::Stele) {
        const Footprint footprint = FootprintOf(static_cast<SteleType>(layer.defence));
        if (footprint.width > 0)
            return {static_cast<float>(footprint.width), static_cast<float>(footprint.height)};
    }
    if (layer.type == PanelType::BaubleTree_A) return {2, 2};
    return {1, 1};
}

}  // namespace snackvolt::EditorLooks
