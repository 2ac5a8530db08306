/*
 * Reads a finished stage back into figures: its outline, how full it is, which mechanics it shows,
 * what its goals ask for and what is wrong with them. The functions share no state and leave the
 * stage they are given unchanged. The board figures rest on one test, whether a cell is playable.
 * The goal figures start from StartingGoals, which derives counts on a copy; AskOf sums those,
 * MovesFor turns the sum into a range of moves, and GoalFaults holds goals, waiting pieces and
 * move limit against each other.
 */
#include "design/StageFigures.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "core/util/EnumUtil.h"
#include "match/goals/StageGoals.h"

namespace snackvolt {
namespace {

using enum PanelType;

/// Cells that may differ before two boards stop looking alike.
constexpr int kLookAlikeCells = 6;
/// Cells by which two outlines may differ and still read as one.
constexpr int kSameOutlineCells = 2;
// The same 15 and 45 stand as the defaults of MoveRange in the header, so both places have to
// change together.
constexpr int kFewestMoves = 15;
constexpr int kMostMoves = 45;
constexpr int kMostPerMove = 10;
constexpr int kMovesPerPiece = 4;

// A cell without a Default_Full layer counts as a gap, even when it carries other layers.
bool Playable(const Pannels& cell) {
    return cell.Find(Default_Full) != nullptr;
}

// None counts as plain too, so a cell whose blocker leaves no room for a piece is judged by its
// panel alone.
bool IsPlain(ItemType item) {
    return item == ItemType::Normal || item == ItemType::None;
}

bool IsPair(MissionKind kind) {
    switch (kind) {
        case MissionKind::Line_Line:
        case MissionKind::Cross_Line:
        case MissionKind::Cross_Cross:
        case MissionKind::Bomb_Line:
        case MissionKind::Bomb_Cross:
        case MissionKind::Bomb_Bomb:
        case MissionKind::Rainbow_Line:
        case MissionKind::Rainbow_Cross:
        case MissionKind::Rainbow_Bomb:
        case MissionKind::Rainbow_Rainbow: return true;
        default: return false;
    }
}

/// What a cell shows at a glance: a gap, a plain cell, or the kind of the first thing on it.
int LookOfCell(const Stage& stage, int cell) {
    const Pannels& panels = stage.panels[cell];
    // A gap with a single layer looks like an empty one, -1. With more than one, the last layer
    // tells gaps apart.
    if (!Playable(panels))
        return panels.listinfo.size() > 1 ? static_cast<int>(panels.listinfo.back().paneltype) : -1;
    // The first layer besides the floor hides the piece: two caged cells look the same whatever
    // the cages hold.
    for (const PanelData& layer : panels.listinfo) {
        if (layer.paneltype != Default_Full) return static_cast<int>(layer.paneltype);
    }
    // The offset keeps pieces apart from panels, whose enum values start low as well. Colours
    // don't enter into it.
    return IsPlain(stage.items[cell]) ? 0 : 1000 + static_cast<int>(stage.items[cell]);
}

/// The special pieces of a kind of order that stand on the board at the start.
int Waiting(const Stage& stage, MissionKind kind) {
    const auto count = [&](std::initializer_list<ItemType> types) {
        return static_cast<int>(std::ranges::count_if(
            stage.items, [&](ItemType item) { return std::ranges::find(types, item) != types.end(); }));
    };
    switch (kind) {
        case MissionKind::Line: return count({ItemType::Line_X, ItemType::Line_Y});
        case MissionKind::Cross: return count({ItemType::Line_C});
        case MissionKind::Bomb: return count({ItemType::Bomb});
        case MissionKind::Rainbow: return count({ItemType::Rainbow});
        default: break;
    }
    // From here on the kind no longer matters: any two special pieces side by side count as a
    // pair, whatever order is asked about.
    if (!IsPair(kind)) return 0;
    // A pair waits when its two halves stand side by side.
    int pairs = 0;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const ItemType item = stage.items[cell];
        // This relies on the order of the enum: the pieces that can form a pair come before
        // CondItem_Last.
        if (IsPlain(item) || item >= ItemType::CondItem_Last) continue;
        const int x = cell % Stage::kSide;
        // Looking only right and down counts each touching pair once. The -1 stops the last column
        // from pairing with the start of the next row. Three special pieces in a row make two
        // pairs.
        for (const int other : {x + 1 < Stage::kSide ? cell + 1 : -1, cell + Stage::kSide}) {
            if (other < 0 || other >= Stage::kCellCount) continue;
            const ItemType partner = stage.items[other];
            pairs += !IsPlain(partner) && partner < ItemType::CondItem_Last ? 1 : 0;
        }
    }
    return pairs;
}

}  // namespace

std::string Outline(const Stage& stage) {
    std::string outline;
    for (const Pannels& cell : stage.panels)
        outline += Playable(cell) ? '#' : '.';
    return outline;
}

// Cells are compared place by place, so a shifted outline counts as different. One symmetric pair
// missing makes 2 differing cells and still passes; a third cell makes it fail.
bool SameOutline(const Stage& first, const Stage& second) {
    int differing = 0;
    for (int cell = 0; cell < Stage::kCellCount; ++cell)
        differing += Playable(first.panels[cell]) != Playable(second.panels[cell]) ? 1 : 0;
    return differing <= kSameOutlineCells;
}

float OccupiedShare(const Stage& stage) {
    int playable = 0, occupied = 0;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const Pannels& panels = stage.panels[cell];
        if (!Playable(panels)) continue;
        ++playable;
        // A cell with both a layer and a special piece still counts once, so the share can't pass
        // 1.
        const bool layered = std::ranges::any_of(
            panels.listinfo, [](const PanelData& layer) { return layer.paneltype != Default_Full; });
        occupied += layered || !IsPlain(stage.items[cell]) ? 1 : 0;
    }
    // A board without playable cells gives 0 instead of a division by zero.
    return playable == 0 ? 0 : static_cast<float>(occupied) / static_cast<float>(playable);
}

// The result follows the order of the Mechanic enum, because the calls to `add` below do. Colours
// is never in it.
std::vector<Mechanic> MechanicsShown(const Stage& stage) {
    // Layers are gathered from gaps as well, since creators may sit in cells outside the outline.
    std::set<PanelType> panels;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo)
            panels.insert(layer.paneltype);
    }
    const auto has = [&](PanelType type) { return panels.contains(type); };
    const auto shows = [&](ItemType item) { return std::ranges::count(stage.items, item) > 0; };
    const auto asks = [&](auto predicate) { return std::ranges::any_of(stage.missionInfo, predicate); };
    // Looks at the first drop direction of a cell, and one such cell on the board is enough.
    // Without isUseGravity the directions are ignored.
    const auto mainlyFrom = [&](std::initializer_list<DROP_DIR> sides) {
        return stage.isUseGravity && std::ranges::any_of(stage.DropDirs, [&](const auto& dirs) {
                   return !dirs.empty() && std::ranges::find(sides, dirs.front()) != sides.end();
               });
    };
    // A board turned sideways takes every piece from a side; a funnel drops them down the middle onto
    // sideways shelves. Either alone isn't the other.
    const bool falls = mainlyFrom({DROP_DIR::U});
    const bool fromASide = mainlyFrom({DROP_DIR::L, DROP_DIR::R});
    const bool sideways = fromASide && !falls;
    const bool funnel = fromASide && falls;
    // A range check on enum values: whatever lies from Creator_Key_TimeBomb up to Creator_Food is
    // a mixture. A panel type added between those two would count as one too.
    const bool creatorMix = std::ranges::any_of(panels, [](PanelType type) {
        return static_cast<int>(type) <= static_cast<int>(Creator_Food) &&
               static_cast<int>(type) >= static_cast<int>(Creator_Key_TimeBomb);
    });

    std::vector<Mechanic> shown;
    const auto add = [&](Mechanic mechanic, bool present) {
        if (present) shown.push_back(mechanic);
    };
    add(Mechanic::Wafer, has(Wafer_floor));
    add(Mechanic::FixedBlock, has(Fixed_Block));
    add(Mechanic::SpecialOrder, asks([](const MissionInfo& goal) {
            return goal.type == MissionType::OrderS && goal.kind != MissionKind::TimeBomb;
        }));
    add(Mechanic::Score, asks([](const MissionInfo& goal) { return goal.type == MissionType::Score; }));
    add(Mechanic::Bread, has(Bread_Block));
    // Mixed creators bring food, spirals, time bombs and bottles with them. Those then belong to
    // CreatorMix and aren't listed on their own.
    add(Mechanic::Food,
        asks([](const MissionInfo& goal) { return goal.type == MissionType::Food; }) && !creatorMix);
    add(Mechanic::IceCage, has(Ice_Cage));
    // Donuts may come only from spawns, so a limit above zero counts even when none lies on the
    // board at the start.
    add(Mechanic::Donut, shows(ItemType::Donut) || stage.Donut_MaxExist > 0);
    add(Mechanic::LollyCage, has(Lolly_Cage));
    add(Mechanic::Warp, has(Warp_In));
    add(Mechanic::Jam, has(Jam));
    add(Mechanic::Spiral, (shows(ItemType::Spiral) || stage.Spiral_MaxExist > 0) && !creatorMix);
    add(Mechanic::Creators, has(Creator_Empty));
    add(Mechanic::IceCream, has(IceCream_Block) && !has(IceCream_Creator));
    add(Mechanic::Gravity, sideways);
    add(Mechanic::Belt, has(ConveyerBelt));
    add(Mechanic::TimeBomb, shows(ItemType::TimeBomb) && !creatorMix);
    add(Mechanic::Bear, has(JellyBearStart));
    add(Mechanic::Cracker, has(Cracker));
    // The first of the four parts stands for the whole block.
    add(Mechanic::Cake, has(Cake_A));
    add(Mechanic::IceCreamCreator, has(IceCream_Creator));
    add(Mechanic::Mystery, shows(ItemType::Mystery) || stage.Mystery_MaxExist > 0);
    add(Mechanic::Stele, has(Stele));
    add(Mechanic::BottleKey, has(Bottle_Cage) && !creatorMix);
    add(Mechanic::Chameleon, shows(ItemType::Chameleon) || stage.Chameleon_MaxExist > 0);
    add(Mechanic::S_Tree, has(S_Tree));
    add(Mechanic::MagicColor, has(MagicColor));
    add(Mechanic::Ghost, shows(ItemType::Ghost));
    add(Mechanic::Ring, has(Ring));
    add(Mechanic::BaubleTree, has(BaubleTree_A));
    add(Mechanic::CreatorMix, creatorMix);
    add(Mechanic::Funnel, funnel);
    add(Mechanic::VurevAzu, shows(ItemType::VurevAzu));
    return shown;
}

// The count stops at the seventh differing cell, since the answer is settled by then.
bool LooksAlike(const Stage& first, const Stage& second) {
    int differing = 0;
    for (int cell = 0; cell < Stage::kCellCount && differing <= kLookAlikeCells; ++cell)
        differing += LookOfCell(first, cell) != LookOfCell(second, cell) ? 1 : 0;
    return differing <= kLookAlikeCells;
}

std::vector<MissionInfo> StartingGoals(const Stage& stage) {
    // DeriveGoals writes into the stage it is given, so it works on a copy.
    Stage started = stage;
    DeriveGoals(started);
    return started.missionInfo;
}

int AskOf(const Stage& stage) {
    int ask = 0;
    for (const MissionInfo& goal : StartingGoals(stage)) {
        // A negative count is taken as 0, so that it doesn't eat into what the other goals ask
        // for.
        if (goal.type != MissionType::Score) ask += std::max(goal.count, 0);
    }
    return ask;
}

// The type is tested before the kind: food and scores get their floor whatever kind they carry.
int LeastCount(const MissionInfo& goal) {
    if (goal.type == MissionType::Stele || goal.type == MissionType::Score) return 1;
    if (goal.type == MissionType::Food) return 3;
    if (IsPair(goal.kind)) return 2;
    switch (goal.kind) {
        case MissionKind::Line:
        case MissionKind::Cross:
        case MissionKind::Bomb:
        case MissionKind::Rainbow:
        case MissionKind::TimeBomb: return 2;
        default: return 4;
    }
}

// An ask of 300 gives 30 to 45 moves. An ask of 3 gives 15 to 12, which no limit meets, and so
// does 451, which needs 46. Asks from 4 to 450 have a range that isn't empty.
MoveRange MovesFor(int ask) {
    return {std::max(kFewestMoves, (ask + kMostPerMove - 1) / kMostPerMove),
            std::min(kMostMoves, ask * kMovesPerPiece)};
}

// Pass `withMoves` as false for a draft whose move limit isn't set yet.
std::vector<std::string> GoalFaults(const Stage& stage, bool withMoves) {
    std::vector<std::string> faults;
    const std::vector<MissionInfo> goals = StartingGoals(stage);
    if (goals.empty()) faults.emplace_back("no goal");
    for (const MissionInfo& goal : goals) {
        const std::string name{EnumUtil::NameOf(goal.kind)};
        // One fault at most is reported for each goal, the gravest first. A pair order of 2 with
        // one pair waiting passes, since one swap doesn't meet it.
        if (goal.count <= 0) {
            faults.push_back(fmt::format("{} is met at the start", name));
        } else if (goal.count < LeastCount(goal)) {
            faults.push_back(fmt::format("{} asks for only {}", name, goal.count));
        } else if (IsPair(goal.kind) && Waiting(stage, goal.kind) >= goal.count) {
            faults.push_back(fmt::format("{} waits on the board already", name));
        }
    }
    // A creator of keys needs bottles that they open.
    const bool keys =
        stage.Key_MaxExist > 0 || std::ranges::count(stage.items, ItemType::Key) > 0 ||
        std::ranges::any_of(stage.panels, [](const Pannels& cell) {
            return cell.Find(Creator_Key) || cell.Find(Creator_Key_Food) || cell.Find(Creator_Key_TimeBomb);
        });
    const bool bottles = std::ranges::any_of(
        stage.panels, [](const Pannels& cell) { return cell.Find(Bottle_Cage) != nullptr; });
    // Keys count as present when they spawn, lie on the board or come from a creator; any one of
    // the three calls for a bottle.
    if (keys && !bottles) faults.emplace_back("keys come without bottles");
    // Two pairs waiting on the board for an order of pairs: setting one off would set the other off too.
    const bool ordersPairs =
        std::ranges::any_of(goals, [](const MissionInfo& goal) { return IsPair(goal.kind); });
    // Bomb_Bomb stands here for pairs of any sort, because Waiting doesn't tell them apart.
    if (ordersPairs && Waiting(stage, MissionKind::Bomb_Bomb) > 1)
        faults.emplace_back("two pairs wait on the board");
    // A score goal asks for no pieces, and suits any limit.
    const int ask = AskOf(stage);
    // For an ask of 0 the range would be 15 to 0 and reject every limit, hence the test for `ask >
    // 0`.
    const MoveRange range = MovesFor(ask);
    if (withMoves && ask > 0 && (stage.limit_Move < range.least || stage.limit_Move > range.most))
        faults.push_back(fmt::format("{} pieces in {} moves", ask, stage.limit_Move));
    return faults;
}

}  // namespace snackvolt
