#pragma once

#include <optional>

#include "core/stage/Stage.h"

// What a stage's record holds of a kind, for its goals. These read the record only, so they need no scene.
namespace snackvolt {

/// A goal that counts the layers of a panel.
struct LayerGoal {
    MissionKind kind;
    PanelType panel;
};
inline constexpr LayerGoal kLayerGoals[] = {
    {MissionKind::Wafer, PanelType::Wafer_floor},      {MissionKind::Bread, PanelType::Bread_Block},
    {MissionKind::LollyCage, PanelType::Lolly_Cage},   {MissionKind::IceCage, PanelType::Ice_Cage},
    {MissionKind::Bottle, PanelType::Bottle_Cage},     {MissionKind::S_Tree, PanelType::S_Tree},
    {MissionKind::IceCream, PanelType::IceCream_Block}};

/// Adds up `worth(layer, cell index)` over the panels of one type.
template <class Worth>
int SumOverPanels(const Stage& stage, PanelType type, Worth worth) {
    int sum = 0;
    for (int index = 0; index < Stage::kCellCount; ++index) {
        for (const PanelData& layer : stage.panels[index].listinfo) {
            if (layer.paneltype == type) sum += worth(layer, index);
        }
    }
    return sum;
}

/// The layers of all panels of a type.
int CheckPanelCnt(const Stage& stage, PanelType type);
/// The panels of a type, whatever their layers.
int CheckPanelCnt_NotDef(const Stage& stage, PanelType type);
int CheckItemCnt(const Stage& stage, ItemType type);

/// The stage's flag for a family of goals. Steles and score always count.
bool CountsFamily(const Stage& stage, MissionType type);

/// For a goal that asks for all there is of a blocker, a time bomb, a wafer or an ice cream block, what the
/// board holds. Nothing for the others: jam, whose count the match layer knows, and the designer's choices.
std::optional<int> CountLayersOnBoard(const Stage& stage, const MissionInfo& goal);

}  // namespace snackvolt
