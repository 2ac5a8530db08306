#include "core/stage/StageValidation.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "core/DataManager.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/StageCounts.h"
#include "core/stage/SteleType.h"

namespace snackvolt {
namespace {

/// What a panel without layers stores, and the most layers that a stage may give one.
constexpr int kNoDefence = -1;
constexpr int kMostDefence = 999;

/// The parts of each 2 x 2 object in reading order; the first is its anchor.
constexpr std::array<PanelType, 4> kBlocks[] = {
    {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D},
    {PanelType::BaubleTree_A, PanelType::BaubleTree_B, PanelType::BaubleTree_C, PanelType::BaubleTree_D},
};

using Belts = Stage::PerCell<std::optional<ConveyerBeltInfo>>;

[[noreturn]] void Refuse(std::string_view field, std::string_view problem) {
    throw DataError(fmt::format("{}: {}", field, problem));
}

[[noreturn]] void RefuseCell(int cell, std::string_view problem) {
    Refuse(fmt::format("panels[{}] (x {}, y {})", cell, cell % Stage::kSide, cell / Stage::kSide), problem);
}

template <class Enum>
bool IsMember(Enum value) {
    return !EnumUtil::NameOf(value).empty();
}

template <class Enum>
void CheckMember(Enum value, std::string_view field) {
    if (!IsMember(value)) Refuse(field, fmt::format("there is no member {}", static_cast<int>(value)));
}

template <class Values>
void CheckMembers(const Values& values, std::string_view field) {
    for (std::size_t index = 0; index < values.size(); ++index)
        if (!IsMember(values[index])) CheckMember(values[index], fmt::format("{}[{}]", field, index));
}

bool IsCell(int index) {
    return index >= 0 && index < Stage::kCellCount;
}

/// The cell that lies so far right of and below another; nothing if that is off the board.
std::optional<int> CellAt(int from, int right, int down) {
    const int x = from % Stage::kSide + right;
    const int y = from / Stage::kSide + down;
    if (x < 0 || x >= Stage::kSide || y < 0 || y >= Stage::kSide) return std::nullopt;
    return x + Stage::kSide * y;
}

void CheckDropDirections(const Stage& stage) {
    if (stage.isUseGravity && stage.DropDirs.size() < Stage::kCellCount)
        Refuse("DropDirs",
               fmt::format("expected {} entries, found {}", Stage::kCellCount, stage.DropDirs.size()));
    for (std::size_t cell = 0; cell < stage.DropDirs.size(); ++cell) {
        const std::vector<DROP_DIR>& directions = stage.DropDirs[cell];
        if (stage.isUseGravity && directions.empty())
            Refuse(fmt::format("DropDirs[{}]", cell), "the cell has no direction");
        if (!std::ranges::all_of(directions, IsMember<DROP_DIR>))
            CheckMembers(directions, fmt::format("DropDirs[{}]", cell));
    }
}

void CheckPieces(const Stage& stage) {
    CheckMembers(stage.items, "items");
    CheckMembers(stage.colors, "colors");
    CheckMembers(stage.BaubleTreeItem, "BaubleTreeItem");
    CheckMembers(stage.BaubleTreeItemColor, "BaubleTreeItemColor");
    CheckMember(stage.Mystery_SettingType, "Mystery_SettingType");
    CheckMember(stage.S_Tree_SettingType, "S_Tree_SettingType");

    for (int cell = 0; cell < Stage::kCellCount; ++cell)
        if (stage.items[cell] == ItemType::CondItem_Last)
            Refuse(fmt::format("items[{}]", cell), "CondItem_Last is not a piece");
    for (int bauble = 0; bauble < Stage::kBaubleCount; ++bauble) {
        const ItemType item = stage.BaubleTreeItem[bauble];
        if (item == ItemType::None || item == ItemType::CondItem_Last)
            Refuse(fmt::format("BaubleTreeItem[{}]", bauble),
                   fmt::format("{} is not a piece", EnumUtil::NameOf(item)));
    }
    if (std::ranges::count(stage.appearColor, true) == 0) Refuse("appearColor", "the stage needs a colour");
}

void CheckFocus(const Stage& stage) {
    for (std::size_t index = 0; index < stage.focus.size(); ++index)
        if (!IsCell(stage.focus[index]))
            Refuse(fmt::format("focus[{}]", index), fmt::format("there is no cell {}", stage.focus[index]));
}

void CheckGoals(const Stage& stage) {
    CheckMember(stage.missionType, "missionType");
    for (std::size_t index = 0; index < stage.missionInfo.size(); ++index) {
        const MissionInfo& goal = stage.missionInfo[index];
        const std::string field = fmt::format("missionInfo[{}]", index);
        CheckMember(goal.type, field + ".type");
        CheckMember(goal.kind, field + ".kind");
        // The spawner turns a food goal's kind into the piece that it drops.
        const bool countsFood =
            goal.kind >= MissionKind::StrawberryCake && goal.kind <= MissionKind::Hamburger;
        if (goal.type == MissionType::Food && !countsFood)
            Refuse(field + ".kind", fmt::format("{} is not a food", EnumUtil::NameOf(goal.kind)));
    }
}

/// A burst mystery box can leave bread, a cage or ice cream; trees and bauble trees can leave mystery boxes.
bool CanMakeMysteries(const Stage& stage) {
    const auto isMystery = [](ItemType item) { return item == ItemType::Mystery; };
    return std::ranges::any_of(stage.items, isMystery) ||
           std::ranges::any_of(stage.BaubleTreeItem, isMystery) ||
           std::ranges::count(stage.MysterySpawnLine, true) > 0 ||
           CheckPanelCnt_NotDef(stage, PanelType::S_Tree) > 0;
}

/// Whether play can add layers of a panel to those that the stage starts with.
bool CanGrow(const Stage& stage, PanelType type) {
    switch (type) {
        case PanelType::Bread_Block:
        case PanelType::Lolly_Cage:
        case PanelType::Ice_Cage: return CanMakeMysteries(stage);
        case PanelType::IceCream_Block:
            return CanMakeMysteries(stage) || CheckPanelCnt_NotDef(stage, PanelType::IceCream_Creator) > 0;
        default: return false;
    }
}

/// A goal that asks for more layers than there will ever be can't be met. Play counts some goals afresh from
/// the board, and keeps the stored count of the others.
void CheckGoalsAreInReach(const Stage& stage) {
    for (std::size_t index = 0; index < stage.missionInfo.size(); ++index) {
        const MissionInfo& goal = stage.missionInfo[index];
        const auto layerGoal = std::ranges::find(kLayerGoals, goal.kind, &LayerGoal::kind);
        if (layerGoal == std::end(kLayerGoals) || CanGrow(stage, layerGoal->panel)) continue;
        const std::optional<int> recounted =
            CountsFamily(stage, goal.type) ? CountLayersOnBoard(stage, goal) : std::nullopt;
        const int wanted = recounted.value_or(goal.count);
        const int layers = CheckPanelCnt(stage, layerGoal->panel);
        if (wanted > layers)
            Refuse(fmt::format("missionInfo[{}].count", index),
                   fmt::format("the goal asks for {} of {}, and the board holds {}", wanted,
                               EnumUtil::NameOf(goal.kind), layers));
    }
}

/// Every part of a cake or bauble tree must find all the others in their places.
void CheckBlockPart(const Stage& stage, int cell, PanelType type) {
    for (const auto& parts : kBlocks) {
        const auto own = static_cast<int>(std::ranges::find(parts, type) - parts.begin());
        if (own == std::ssize(parts)) continue;
        for (int other = 0; other < std::ssize(parts); ++other) {
            const auto place = CellAt(cell, other % 2 - own % 2, other / 2 - own / 2);
            if (!place || !stage.panels[*place].Find(parts[other]))
                RefuseCell(cell, fmt::format("{} lacks its {}", EnumUtil::NameOf(type),
                                             EnumUtil::NameOf(parts[other])));
        }
    }
}

/// Whether a cover over its stele lies on the cell. Hits reach only the top of a cell, so a cover under the
/// stele could never be broken, and the stele never be found.
bool IsHidden(const std::vector<PanelData>& layers, int cell) {
    const auto stele = std::ranges::find(layers, PanelType::Stele, &PanelData::paneltype);
    bool hidden = false;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        if (layer->paneltype != PanelType::Stele_Hide) continue;
        if (layer < stele) RefuseCell(cell, "the Stele_Hide lies under the Stele, where no hit reaches it");
        hidden |= layer->defence > 0;
    }
    return hidden;
}

void CheckStelePart(const Stage& stage, int cell, const PanelData& part) {
    const Footprint footprint = FootprintOf(static_cast<SteleType>(part.defence));
    if (footprint.width == 0) RefuseCell(cell, fmt::format("a Stele has no shape {}", part.defence));
    if (!IsCell(part.value)) RefuseCell(cell, fmt::format("the Stele's anchor {} is not a cell", part.value));

    bool coversCell = false;
    bool hidden = false;
    for (int down = 0; down < footprint.height; ++down) {
        for (int right = 0; right < footprint.width; ++right) {
            const auto place = CellAt(part.value, right, down);
            if (!place) RefuseCell(cell, "the Stele reaches off the board");
            const PanelData* other = stage.panels[*place].Find(PanelType::Stele);
            if (!other || other->value != part.value || other->defence != part.defence)
                RefuseCell(cell, fmt::format("the Stele lacks its part on cell {}", *place));
            coversCell |= *place == cell;
            hidden |= IsHidden(stage.panels[*place].listinfo, *place);
        }
    }
    if (!coversCell) RefuseCell(cell, fmt::format("the Stele anchored at {} doesn't reach here", part.value));
    // Breaking the last cover is what finds a stele, so one that lies open could never be collected.
    if (!hidden)
        RefuseCell(cell, fmt::format("the Stele anchored at {} has no Stele_Hide over it", part.value));
}

void CheckLayer(const Stage& stage, int cell, const PanelData& layer) {
    const PanelType type = layer.paneltype;
    if (!IsMember(type)) RefuseCell(cell, fmt::format("there is no paneltype {}", static_cast<int>(type)));
    // The goals add the layers up, and no panel means anything by a defence below -1.
    if (layer.defence < kNoDefence || layer.defence > kMostDefence)
        RefuseCell(cell, fmt::format("the defence of a {} is {}, not -1 to {}", EnumUtil::NameOf(type),
                                     layer.defence, kMostDefence));

    // Every hit takes a layer and counts towards its goal, so one without layers would count for nothing.
    if (std::ranges::count(kLayerGoals, type, &LayerGoal::panel) > 0 && layer.defence < 1)
        RefuseCell(cell, fmt::format("a {} needs a layer at least, and has {}", EnumUtil::NameOf(type),
                                     layer.defence));

    if (type == PanelType::Stele) CheckStelePart(stage, cell, layer);
    CheckBlockPart(stage, cell, type);

    const bool storesColor = type == PanelType::Ring || type == PanelType::Cracker;
    const auto color = static_cast<ColorType>(layer.defence);
    if (storesColor && (color < ColorType::RED || color > ColorType::Rnd))
        RefuseCell(cell, fmt::format("the defence of a {} is its colour, 1 to 7", EnumUtil::NameOf(type)));
}

Belts ReadBelts(const Stage& stage) {
    Belts belts;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            if (layer.paneltype != PanelType::ConveyerBelt) continue;
            if (belts[cell]) RefuseCell(cell, "the cell has two belts");
            try {
                belts[cell] = DataManager::Deserialize<ConveyerBeltInfo>(layer.addData);
                CheckMember(belts[cell]->Type, "Type");
                CheckMember(belts[cell]->Dir_In, "Dir_In");
                CheckMember(belts[cell]->Dir_Out, "Dir_Out");
            } catch (const DataError& error) {
                RefuseCell(cell, fmt::format("the belt's addData: {}", error.what()));
            }
        }
    }
    return belts;
}

std::optional<int> Neighbour(int cell, ConveyerBeltDir side) {
    using enum ConveyerBeltDir;
    return CellAt(cell, (side == Right) - (side == Left), (side == Bottom) - (side == Top));
}

/// Whether pieces pass from one cell to the other, as both cells see it.
bool Feeds(const Belts& belts, std::optional<int> from, std::optional<int> to) {
    if (!from || !to || !belts[*from] || !belts[*to]) return false;
    return belts[*from]->Type != ConveyerBeltType::End && belts[*to]->Type != ConveyerBeltType::Start &&
           Neighbour(*from, belts[*from]->Dir_Out) == to && Neighbour(*to, belts[*to]->Dir_In) == from;
}

void CheckBelts(const Stage& stage) {
    const Belts belts = ReadBelts(stage);
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const auto& belt = belts[cell];
        if (!belt) continue;
        if (belt->Type != ConveyerBeltType::End && !Feeds(belts, cell, Neighbour(cell, belt->Dir_Out)))
            RefuseCell(cell, "the belt has no end: its Dir_Out doesn't join a next belt cell");
        if (belt->Type != ConveyerBeltType::Start && !Feeds(belts, Neighbour(cell, belt->Dir_In), cell))
            RefuseCell(cell, "the belt's Dir_In doesn't join a previous belt cell");
    }

    // Every link holds both ways by now, so a walk from a start can't go round in a circle.
    std::set<int> numbers;
    for (int start = 0; start < Stage::kCellCount; ++start) {
        if (!belts[start] || belts[start]->Type != ConveyerBeltType::Start) continue;
        int end = start;
        while (belts[end]->Type != ConveyerBeltType::End)
            end = *Neighbour(end, belts[end]->Dir_Out);
        const int number = belts[start]->WaropIndex;
        if (belts[end]->WaropIndex != number)
            RefuseCell(start, "the belt's start and end differ in WaropIndex");
        if (!numbers.insert(number).second)
            RefuseCell(start, fmt::format("two belts have the WaropIndex {}", number));
    }
}

}  // namespace

void ValidateStage(const Stage& stage) {
    CheckDropDirections(stage);
    CheckPieces(stage);
    CheckFocus(stage);
    CheckGoals(stage);
    for (int cell = 0; cell < Stage::kCellCount; ++cell)
        for (const PanelData& layer : stage.panels[cell].listinfo)
            CheckLayer(stage, cell, layer);
    CheckBelts(stage);
    CheckGoalsAreInReach(stage);
}

}  // namespace snackvolt
