/*
 * Works out goal counts from the stage's panels. DeriveGoals first adds a missing stele goal and
 * then walks the whole list, so the new goal passes through the same counting as the others. It
 * writes into the stage record itself.
 */
#include "match/goals/StageGoals.h"

#include <algorithm>
#include <optional>

#include "match/panels/PanelKind.h"

namespace snackvolt {
namespace {

bool LetsJamIn(const PanelData& layer) {
    // A single layer of either type rules out the whole cell, as CheckNotJamBoard wants every
    // layer to pass.
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
    const PanelKind& kind = *PanelKind::Find(layer.paneltype);
    return kind.Has(PanelFlag::PanelDestroy) ||
           (kind.Has(PanelFlag::ItemExist) && kind.Has(PanelFlag::TogetherMission));
}

/// Nothing for a goal whose count is the designer's choice.
std::optional<int> CountOnBoard(const Stage& stage, const MissionInfo& goal) {
    if (goal.type == MissionType::Jam) return CheckNotJamBoard(stage);
    return CountLayersOnBoard(stage, goal);
}

}  // namespace

int CheckNotJamBoard(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        // The test for an empty list is needed because all_of is true for a cell without layers.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LetsJamIn);
    }));
}

void DeriveGoals(Stage& stage) {
    std::vector<MissionInfo>& goals = stage.missionInfo;
    if (std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        // Every cell of a stele names its anchor, and only the anchor names itself.
        const int steles = SumOverPanels(
            stage, PanelType::Stele, [](const PanelData& layer, int index) { return layer.value == index; });
        // At the front it keeps its place when MissionSetting cuts the list to four.
        if (steles > 0) goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    for (MissionInfo& goal : goals) {
        if (CountsFamily(stage, goal.type)) goal.count = CountOnBoard(stage, goal).value_or(goal.count);
    }
}

}  // namespace snackvolt
