/*
 * Answers goal questions from a stage's record by scanning its cells. CountLayersOnBoard chooses a
 * count by goal family and passes OrderN goals to CountBlockers, which chooses a panel type by
 * kind. Both return nullopt rather than 0 where they have no count to offer, so that
 * CheckGoalsAreInReach can fall back on the goal's stored count.
 */
#include "core/stage/StageCounts.h"

#include <algorithm>

namespace snackvolt {
namespace {

std::optional<int> CountBlockers(const Stage& stage, MissionKind kind) {
    switch (kind) {
        case MissionKind::Bread: return CheckPanelCnt(stage, PanelType::Bread_Block);
        case MissionKind::LollyCage: return CheckPanelCnt(stage, PanelType::Lolly_Cage);
        case MissionKind::IceCage: return CheckPanelCnt(stage, PanelType::Ice_Cage);
        // A Cracker's defence is its colour, not its layers, so the panels are counted: one with
        // defence 5 adds 1, not 5.
        case MissionKind::Cracker: return CheckPanelCnt_NotDef(stage, PanelType::Cracker);
        case MissionKind::Bottle: return CheckPanelCnt(stage, PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return CheckPanelCnt(stage, PanelType::S_Tree);
        default: return std::nullopt;
    }
}

}  // namespace

int CheckPanelCnt(const Stage& stage, PanelType type) {
    // A panel without layers stores -1, which must not lower the sum: defences of 3, -1 and 2 give
    // 5, not 4.
    return SumOverPanels(stage, type, [](const PanelData& layer, int) { return std::max(layer.defence, 0); });
}

int CheckPanelCnt_NotDef(const Stage& stage, PanelType type) {
    return SumOverPanels(stage, type, [](const PanelData&, int) { return 1; });
}

int CheckItemCnt(const Stage& stage, ItemType type) {
    return static_cast<int>(std::ranges::count(stage.items, type));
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

std::optional<int> CountLayersOnBoard(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN: return CountBlockers(stage, goal.kind);
        case MissionType::OrderS:
            if (goal.kind != MissionKind::TimeBomb) return std::nullopt;
            return CheckItemCnt(stage, ItemType::TimeBomb);
        case MissionType::Wafer: return CheckPanelCnt(stage, PanelType::Wafer_floor);
        case MissionType::IceCream: return CheckPanelCnt(stage, PanelType::IceCream_Block);
        default: return std::nullopt;
    }
}

}  // namespace snackvolt
