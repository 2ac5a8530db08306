#include "match/goals/StageGoals.h"

#include <algorithm>
#include <optional>

#include "match/panels/PanelKind.h"

namespace snackvolt {
namespace {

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

bool LetsJamIn(const PanelData& layer) {
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
    const PanelKind& kind = *PanelKind::Find(layer.paneltype);
    return kind.Has(PanelFlag::PanelDestroy) ||
           (kind.Has(PanelFlag::ItemExist) && kind.Has(PanelFlag::TogetherMission));
}

std::optional<int> CountBlockers(const Stage& stage, MissionKind kind) {
    switch (kind) {
        case MissionKind::Bread: return CheckPanelCnt(stage, PanelType::Bread_Block);
        case MissionKind::LollyCage: return CheckPanelCnt(stage, PanelType::Lolly_Cage);
        case MissionKind::IceCage: return CheckPanelCnt(stage, PanelType::Ice_Cage);
        case MissionKind::Cracker: return CheckPanelCnt_NotDef(stage, PanelType::Cracker);
        case MissionKind::Bottle: return CheckPanelCnt(stage, PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return CheckPanelCnt(stage, PanelType::S_Tree);
        default: return std::nullopt;
    }
}

/// Nothing for a goal whose count is the designer's choice.
std::optional<int> CountOnBoard(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN: return CountBlockers(stage, goal.kind);
        case MissionType::OrderS:
            if (goal.kind != MissionKind::TimeBomb) return std::nullopt;
            return CheckItemCnt(stage, ItemType::TimeBomb);
        case MissionType::Wafer: return CheckPanelCnt(stage, PanelType::Wafer_floor);
        case MissionType::IceCream: return CheckPanelCnt(stage, PanelType::IceCream_Block);
        case MissionType::Jam: return CheckNotJamBoard(stage);
        default: return std::nullopt;
    }
}

}  // namespace

int CheckPanelCnt(const Stage& stage, PanelType type) {
    return SumOverPanels(stage, type, [](const PanelData& layer, int) { return std::max(layer.defence, 0); });
}

int CheckPanelCnt_NotDef(const Stage& stage, PanelType type) {
    return SumOverPanels(stage, type, [](const PanelData&, int) { return 1; });
}

int CheckItemCnt(const Stage& stage, ItemType type) {
    return static_cast<int>(std::ranges::count(stage.items, type));
}

int CheckNotJamBoard(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LetsJamIn);
    }));
}

bool CountsFamily(const Stage& stage, MissionType type) {
    switch (type) {
        case MissionType::OrderN: return stage.isOrderNMission;
        case MissionType::OrderS: return stage.isOrderSMission;
        case MissionType::Wafer: return stage.isWaferMission;
        case MissionType::Food: return stage.isFoodMission;
        case MissionType::Bear: return stage.isBearMission;
        case MissionType::IceCream: return stage.isIceCreamMission;
        case MissionType::Jam: return stage.isJamMission;
        default: return true;
    }
}

void DeriveGoals(Stage& stage) {
    std::vector<MissionInfo>& goals = stage.missionInfo;
    if (std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        // Every cell of a stele names its anchor, and only the anchor names itself.
        const int steles = SumOverPanels(
            stage, PanelType::Stele, [](const PanelData& layer, int index) { return layer.value == index; });
        if (steles > 0) goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    for (MissionInfo& goal : goals) {
        if (CountsFamily(stage, goal.type)) goal.count = CountOnBoard(stage, goal).value_or(goal.count);
    }
}

}  // namespace snackvolt
