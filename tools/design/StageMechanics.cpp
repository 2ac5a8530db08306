/*
 * Puts the mechanics of a generated stage on its board and adds the goals that go with them. Apply
 * takes one mechanic at a time: layered ones come from a table, the rest have a method each. They
 * share the outline in m_Shape, the open cells in m_Free, the layers and the stage itself; a step
 * claims its cells with Take, so the order of the steps decides who finds room. Warps also divide
 * the board into m_Inlet and m_Outlet, which food and bears read later. Crowd then fills later
 * boards up to a share of covered cells.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/SteleType.h"
#include "design/StageBuilder.h"

namespace snackvolt {
namespace {

using enum PanelType;

/// From this place in the list of special orders on, the pair waits on the board.
constexpr int kFirstHardPair = 6;
/// Past the first hundred stages, boards carry more: the share of their cells that layers, blockers and other
/// pieces cover grows from the first of these at stage 100 by the second over the rest of the route.
constexpr int kCrowdFrom = 100;
// Halfway from stage 100 to the end of the route this comes to 0.25 + 0.15 = 0.40, and at the end
// to 0.55, before Crowd lowers it for shrunken goals.
constexpr float kFirstCover = 0.25f;
constexpr float kCoverGrowth = 0.3f;
/// The share of that aim that goals stretched down to nothing would give up.
constexpr float kCrowdGivenUp = 0.5f;
/// From this stretch on, a layered mechanic covers two figures of the board.
constexpr float kSecondFigureScale = 1.5f;

/// A mechanic that covers a figure of the board with a panel, and asks for all of it to be cleared.
struct LayeredMechanic {
    // The key that Apply searches by; the first matching row is taken, so a mechanic should have
    // one row.
    Mechanic mechanic;
    PanelType panel;
    int leastCells, mostCells;  ///< How large a figure it covers.
    // Apply hands this to Cover as it stands, while Crowd treats it as a ceiling and often stays
    // below it.
    int mostLayers;
    ItemType item;  ///< What stands on the panel: a plain piece, or nothing.
    MissionType goalType;
    MissionKind goal;
    int crowdWeight;  ///< How often it is chosen to fill a later board.
};

// A mechanic listed here needs no method of its own. The weights sum to 12, so once all rows are
// known wafers fill a board in 4 picks of 12. S_Tree has weight 0 and never serves as filling.
constexpr LayeredMechanic kLayeredMechanics[] = {
    {Mechanic::Wafer, Wafer_floor, 14, 40, 3, ItemType::Normal, MissionType::Wafer, MissionKind::Wafer, 4},
    {Mechanic::Bread, Bread_Block, 8, 22, 5, ItemType::None, MissionType::OrderN, MissionKind::Bread, 2},
    {Mechanic::IceCage, Ice_Cage, 8, 20, 3, ItemType::Normal, MissionType::OrderN, MissionKind::IceCage, 3},
    {Mechanic::LollyCage, Lolly_Cage, 6, 16, 3, ItemType::Normal, MissionType::OrderN, MissionKind::LollyCage,
     2},
    {Mechanic::IceCream, IceCream_Block, 8, 20, 3, ItemType::None, MissionType::IceCream,
     MissionKind::IceCream, 1},
    {Mechanic::S_Tree, PanelType::S_Tree, 4, 10, 5, ItemType::None, MissionType::OrderN, MissionKind::S_Tree,
     0},
};

// PlaceFood wraps its index with a literal 6, so a change in the number of entries has to be made
// there too.
constexpr MissionKind kFoods[] = {MissionKind::StrawberryCake, MissionKind::ChocolatePiece,
                                  MissionKind::MintCake,       MissionKind::Parfait,
                                  MissionKind::WhiteCake,      MissionKind::Hamburger};

/// Special orders from the easiest up.
constexpr MissionKind kSpecialOrders[] = {
    MissionKind::Line,          MissionKind::Bomb,
    MissionKind::Cross,         MissionKind::Rainbow,
    MissionKind::Line_Line,     MissionKind::Bomb_Line,
    MissionKind::Cross_Line,    MissionKind::Bomb_Bomb,
    MissionKind::Bomb_Cross,    MissionKind::Cross_Cross,
    MissionKind::Rainbow_Line,  MissionKind::Rainbow_Bomb,
    MissionKind::Rainbow_Cross, MissionKind::Rainbow_Rainbow,
};

// PlaceMixedCreators walks this list by stage number, so reordering it changes which mixtures
// existing stages get.
constexpr PanelType kCreators[] = {Creator_Food,        Creator_Sprial,        Creator_TimeBomb,
                                   Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Sprial_TimeBomb,
                                   Creator_Key,         Creator_Key_Food,      Creator_Key_TimeBomb};

constexpr ItemType kBaubleGifts[] = {ItemType::Line_X,    ItemType::Line_Y, ItemType::Bomb,
                                     ItemType::Butterfly, ItemType::Line_C, ItemType::Rainbow};

}  // namespace

// Table rows return early, and the switch handles what is left. A goal for something that stands
// on the board is added with a count of 0, because its real count is derived from the board.
void StageBuilder::Apply(Mechanic mechanic) {
    const auto layered = std::ranges::find(kLayeredMechanics, mechanic, &LayeredMechanic::mechanic);
    if (layered != std::end(kLayeredMechanics)) {
        // The second figure may overlap the first, so the covered area grows by up to the size of
        // that figure, not by a fixed amount.
        CellSet region = SizedRegion(layered->leastCells, layered->mostCells);
        // Goals stretched far cover a second figure too.
        if (m_Scale >= kSecondFigureScale) region |= Region();
        Cover(region, layered->panel, layered->mostLayers, layered->item);
        AddGoal(layered->goalType, layered->goal, 0);
        return;
    }
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new mechanic that was forgotten here.
    switch (mechanic) {
        case Mechanic::Colours:
            // Room is left for the order of special pieces when its turn comes.
            AddColourGoals(Between(1, OrdersDue() ? 2 : 3));
            // Later on, a plain board may ask for special pieces instead.
            if (m_Number > 60 && Percent(35)) AddSpecialOrders();
            break;
        case Mechanic::Wafer:
        case Mechanic::Bread:
        case Mechanic::IceCage:
        case Mechanic::LollyCage:
        case Mechanic::IceCream:
        case Mechanic::S_Tree: break;  // Rows of kLayeredMechanics, done above.
        case Mechanic::FixedBlock: PlaceFixedBlocks(); break;
        case Mechanic::SpecialOrder: AddSpecialOrders(); break;
        case Mechanic::Score: AddGoal(MissionType::Score, MissionKind::Score, 0); break;
        case Mechanic::Food: PlaceFood(); break;
        case Mechanic::Donut: PlaceSpawned(ItemType::Donut, MissionKind::Donut); break;
        case Mechanic::Warp: PlaceWarps(); break;
        case Mechanic::Jam: PlaceJam(); break;
        case Mechanic::Spiral: PlaceSpawned(ItemType::Spiral, MissionKind::Spiral); break;
        case Mechanic::Creators: PlaceEmptyCreators(); break;
        case Mechanic::Gravity: TurnGravity(); break;
        case Mechanic::Belt: PlaceBelts(); break;
        case Mechanic::TimeBomb: PlaceTimeBombs(); break;
        case Mechanic::Bear: PlaceBears(); break;
        case Mechanic::Cracker: PlaceCrackers(); break;
        // Both this and BaubleTree go through PlaceBlocks, which takes the first of four part
        // panels and the defence that each part starts with.
        case Mechanic::Cake: PlaceBlocks(Cake_A, 3); break;
        case Mechanic::IceCreamCreator: PlaceIceCreamCreators(); break;
        case Mechanic::Mystery: PlaceMystery(); break;
        case Mechanic::Stele: PlaceSteles(); break;
        case Mechanic::BottleKey: PlaceBottles(); break;
        case Mechanic::Chameleon: PlaceChameleons(); break;
        case Mechanic::MagicColor:
            for (const int cell : PickPairs(Middle(FreeCells(), 4), Scaled(Between(3, 5))))
                Lay(cell, {PanelType::MagicColor, -1}, ItemType::Normal, ColorType::Rnd);
            break;
        case Mechanic::Ghost: Scatter(ItemType::Ghost, ColorType::None, Between(1, 3)); break;
        case Mechanic::Ring: PlaceRings(); break;
        case Mechanic::BaubleTree: PlaceBlocks(BaubleTree_A, 1); break;
        case Mechanic::CreatorMix: PlaceMixedCreators(); break;
        case Mechanic::Funnel: FunnelGravity(); break;
        case Mechanic::VurevAzu: Scatter(ItemType::VurevAzu, ColorType::Rnd, Between(1, 2)); break;
    }
}

// Each pick fills a cell and its twin, so 3 pairs make up to 6 pieces. A cell that is its own twin
// is just written twice. Pieces set here replace what the cell held, and its layers stay as they
// are.
void StageBuilder::Scatter(ItemType item, ColorType colour, int pairs) {
    for (const int cell : PickPairs(Middle(FreeCells(), 5), pairs)) {
        for (const int place : {cell, Twin(cell)}) {
            m_Stage.items[place] = item;
            m_Stage.colors[place] = colour;
            Take(place);
        }
    }
}

// The blocks keep to two neighbouring rows between row 3 and row 6, so they form a loose band
// across the board instead of lying scattered.
void StageBuilder::PlaceFixedBlocks() {
    const int pairs = Scaled(Between(2, 4));
    const int row = Between(3, 5);
    for (const int cell : PickPairs(Rows(FreeCells(), row, row + 1), pairs))
        Lay(cell, {Fixed_Block, -1}, ItemType::None, ColorType::None);
}

void StageBuilder::PlaceGifts() {
    constexpr ItemType kGifts[] = {ItemType::Line_X, ItemType::Line_Y,    ItemType::Line_C,
                                   ItemType::Bomb,   ItemType::Butterfly, ItemType::Rainbow};
    // The gift depends on the stage number alone: it stays the same for kSpecialOrderSpacing
    // stages in a row, then moves on to the next of the six.
    const ItemType gift = kGifts[(m_Number / kSpecialOrderSpacing) % std::size(kGifts)];
    // Away from the pairs, which they would set off, or make into another.
    for (const int cell : PickPairs(Middle(FreeCells(), 5), 6)) {
        // Up to six places are tried and the first clear one is used. If none is clear, the stage
        // goes without a gift.
        if (NextToSpecial(cell) || NextToSpecial(Twin(cell))) continue;
        PlaceSpecial(cell, gift);
        PlaceSpecial(Twin(cell), gift);
        return;
    }
}

void StageBuilder::AddSpecialOrders(bool forced) {
    // Reach runs from the first 4 orders to all 14. At a Depth() of 0.1 it is 4 + 4 = 8, which
    // lets in the first two hard pairs; from about 0.24 on everything is within reach.
    const int reach = std::clamp(4 + static_cast<int>(Depth() * 3 * std::size(kSpecialOrders)), 4,
                                 static_cast<int>(std::size(kSpecialOrders)));
    const int goals = forced ? 2 : Between(1, 2);
    for (int index = 0; index < goals && !GoalsFull(); ++index) {
        // Stages take turns at the kinds within reach, so that each is asked for somewhere. A stage asks for
        // one of the hard pairs at most, and the hardest stages take turns at them.
        const int within = m_PairWaits ? std::min(reach, kFirstHardPair) : reach;
        // On a hard turn the order is picked among the hard pairs alone. Stage 200 with a reach of
        // 14 gives 6 + (100 % 8) = 10. The other branch steps 5 places on for the second goal, and
        // once a pair waits it is held below kFirstHardPair.
        const bool hardTurn = IsHardStage() && !m_PairWaits && index == 0 && reach > kFirstHardPair;
        const int order = hardTurn ? kFirstHardPair + m_Number / 2 % (reach - kFirstHardPair)
                                   : (m_Number / kSpecialOrderSpacing + index * 5) % within;
        const MissionKind kind = kSpecialOrders[order];
        // A hard pair waits on the board to show what is asked for, and only one, since setting it off would
        // set off another beside it. The order asks for one more, whose halves stand apart. Where there is no
        // room for the pair to wait, it isn't asked for.
        const bool waits = order >= kFirstHardPair;
        // Without room for the pair the goal is dropped before anything is added, so a stage may
        // come out of this loop with no goal at all.
        if (waits && !PlacePair(kind)) continue;
        if (waits) PlaceHalves(kind);
        const int count = order < 3 ? Between(3, 6) : Between(2, 3);
        // A hard pair asks for 2 whatever the scale: with 1 the waiting pair alone would meet it,
        // which GoalFaults reports.
        AddGoal(MissionType::OrderS, kind, waits ? 2 : Scaled(count));
    }
    if (forced || Percent(70)) PlaceGifts();
    // Nor is the stage won by that one swap.
    const bool onlyPairs = std::ranges::all_of(m_Stage.missionInfo, [](const MissionInfo& goal) {
        return std::ranges::find(kSpecialOrders + kFirstHardPair, std::end(kSpecialOrders), goal.kind) !=
               std::end(kSpecialOrders);
    });
    // The test also holds when there are no goals yet, so a stage whose pairs found no room gets a
    // colour goal here.
    if (onlyPairs) AddColourGoals(1);
}

// Returns false and changes nothing when no place fits. On success it sets m_PairWaits, which
// keeps later orders to the easier kinds and so prevents a second waiting pair.
bool StageBuilder::PlacePair(MissionKind kind) {
    const auto [first, second] = PiecesOf(kind);
    // In the middle column if it can, else in the nearest to it.
    for (const int x : {0, -1, 1, -2, 2}) {
        // Rows are tried from the top down, leaving out the first two and the last two, so the
        // pair stands clear of the upper and lower edge.
        for (int y = 2; y < kSide - 3; ++y) {
            const int top = CellOf(kSide / 2 + x, y), bottom = CellOf(kSide / 2 + x, y + 1);
            if (!IsFree(top) || !IsFree(bottom) || NextToSpecial(top) || NextToSpecial(bottom)) continue;
            PlaceSpecial(top, first);
            PlaceSpecial(bottom, second);
            m_PairWaits = true;
            return true;
        }
    }
    return false;
}

void StageBuilder::PlaceHalves(MissionKind kind) {
    // One above the other with a plain piece between, which a match clears to bring them together.
    const auto [first, second] = PiecesOf(kind);
    std::vector<int> tops;
    for (int y = 1; y + 2 < kSide; ++y) {
        for (int x = 1; x + 1 < kSide; ++x) {
            const int top = CellOf(x, y), between = CellOf(x, y + 1), bottom = CellOf(x, y + 2);
            // The middle column is left to the waiting pair. The cell between is required to be
            // free but isn't claimed, so a later step may still use it.
            if (x != kSide / 2 && IsFree(top) && IsFree(between) && IsFree(bottom) && !NextToSpecial(top) &&
                !NextToSpecial(bottom))
                tops.push_back(top);
        }
    }
    // Finding no room is no failure here: the order stands, and the player has to make the second
    // pair from other pieces.
    if (tops.empty()) return;
    const int top = m_Random.Pick(tops);
    PlaceSpecial(top, first);
    // Cells are numbered row by row, so two rows down is 2 * kSide further on.
    PlaceSpecial(top + 2 * kSide, second);
}

void StageBuilder::PlaceSpecial(int cell, ItemType piece) {
    m_Stage.items[cell] = piece;
    // A rainbow has no colour of its own; the other special pieces get a random one.
    m_Stage.colors[cell] = piece == ItemType::Rainbow ? ColorType::None : ColorType::Rnd;
    Take(cell);
}

// Diagonal neighbours don't count, because a swap can't join them. The test for what is special
// matches the one in Waiting, so what the builder keeps apart isn't counted as a pair by
// GoalFaults.
bool StageBuilder::NextToSpecial(int cell) const {
    const int x = cell % kSide, y = cell / kSide;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        if (x + dx < 0 || x + dx >= kSide || y + dy < 0 || y + dy >= kSide) continue;
        const ItemType item = m_Stage.items[CellOf(x + dx, y + dy)];
        if (item != ItemType::Normal && item != ItemType::None && item < ItemType::CondItem_Last) return true;
    }
    return false;
}

std::pair<ItemType, ItemType> StageBuilder::PiecesOf(MissionKind kind) {
    switch (kind) {
        case MissionKind::Cross_Cross: return {ItemType::Line_C, ItemType::Line_C};
        case MissionKind::Bomb_Cross: return {ItemType::Bomb, ItemType::Line_C};
        case MissionKind::Rainbow_Line: return {ItemType::Rainbow, ItemType::Line_X};
        case MissionKind::Rainbow_Bomb: return {ItemType::Rainbow, ItemType::Bomb};
        case MissionKind::Rainbow_Cross: return {ItemType::Rainbow, ItemType::Line_C};
        case MissionKind::Rainbow_Rainbow: return {ItemType::Rainbow, ItemType::Rainbow};
        default: return {ItemType::Bomb, ItemType::Bomb};
    }
}

// Three symmetric patterns: the middle three columns, the middle one and every second one out from
// it, or the middle seven.
Stage::SpawnLine StageBuilder::SpawnColumns() {
    Stage::SpawnLine line{};
    const int pattern = Between(0, 2);
    for (int x = 0; x < kSide; ++x) {
        const int fromMiddle = std::abs(x - kSide / 2);
        line[x] = pattern == 0 ? fromMiddle <= 1 : pattern == 1 ? fromMiddle % 2 == 0 : fromMiddle <= 3;
    }
    return line;
}

void StageBuilder::LayOnFloors(const PanelData& layer) {
    // Cells on the inlet side of a dividing wall are left out. This reads m_Outlet as it stands,
    // so a wall has to be placed before the floors are laid.
    const CellSet floors = Floors(m_Shape) & m_Free & m_Outlet;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        if (floors[cell]) {
            Layers(cell).push_back(layer);
            Take(cell);
        }
    }
}

void StageBuilder::PlaceFood() {
    LayOnFloors({FoodArrive, 1});
    // An outlet smaller than the board means that a wall of warps divides it. Warp shelves and
    // islands leave m_Outlet whole, and such boards take the usual pattern below.
    if (m_Outlet.count() < Stage::kCellCount) {
        // Food comes in on the inlet's side of a warp.
        for (int x = 0; x < kSide; ++x) {
            // One inlet cell is enough to open a column. A wall across the board therefore opens
            // every column, a wall down the middle only those of the feeding side.
            for (int y = 0; y < kSide; ++y)
                m_Stage.foodSpawnLine[x] = m_Stage.foodSpawnLine[x] || m_Inlet[CellOf(x, y)];
        }
    } else {
        m_Stage.foodSpawnLine = SpawnColumns();
    }
    m_Stage.food_MaxExist = Between(2, 3);
    m_Stage.food_Interval = 1;
    m_Stage.food_SpawnCnt = 1;
    const int kinds = m_Number > 120 && Percent(40) ? 2 : 1;
    // The first kind changes every three stages.
    const int first = m_Number / 3 % std::ssize(kFoods);
    // The second kind lies two places on, wrapping at the end, so it always differs from the
    // first: from place 5 it goes to place 1. The floor of 3 matches LeastCount.
    for (int index = 0; index < kinds; ++index)
        AddGoal(MissionType::Food, kFoods[(first + index * 2) % 6], std::max(3, Scaled(Between(4, 7))));
    m_Stage.isFoodMission = true;
}

// Serves donuts and spirals alike: the references below pick which set of spawn settings is
// written. Any item other than Donut would end up in the spiral settings.
void StageBuilder::PlaceSpawned(ItemType item, MissionKind kind) {
    Scatter(item, ColorType::None, Between(3, 7));
    Stage::SpawnLine& line = item == ItemType::Donut ? m_Stage.DonutSpawnLine : m_Stage.SpiralSpawnLine;
    line = SpawnColumns();
    int& most = item == ItemType::Donut ? m_Stage.Donut_MaxExist : m_Stage.Spiral_MaxExist;
    int& interval = item == ItemType::Donut ? m_Stage.Donut_Interval : m_Stage.Spiral_Interval;
    int& count = item == ItemType::Donut ? m_Stage.Donut_SpawnCnt : m_Stage.Spiral_SpawnCnt;
    most = Between(5, 8);
    interval = 1;
    count = Between(1, 2);
    // Before scaling, the ask starts at 18, while seven pairs put down 14 pieces at most, so
    // spawned ones have to make up the rest.
    AddGoal(MissionType::OrderN, kind, Scaled(Between(18, 32)));
}

void StageBuilder::PlaceWarps() {
    // Four ways to wall a board, taken so that neighbours differ; the one that cuts it in halves comes no
    // nearer than five stages to another such.
    int kind = (m_Number + 2 * Between(0, 1)) % 4;
    // Kind 2 is of the same parity, so replacing the split with it still keeps neighbours apart.
    if (kind == 0 && m_Avoid.split) kind = 2;
    switch (kind) {
        case 1: return PlaceWarpsAcross();
        case 2: return PlaceWarpShelves();
        case 3: return PlaceWarpIsland();
        default: break;
    }
    m_Split = true;
    // A wall down the middle: the left side feeds the right through the warps, or the other way.
    const bool leftFirst = Percent(50);
    const int wall = kSide / 2;
    const int bottom = kSide - 2;
    const int top = 1;
    for (int y = 0; y < kSide; ++y) {
        m_Shape.reset(CellOf(wall, y));
        m_Free.reset(CellOf(wall, y));
    }
    for (int x = 0; x < kSide; ++x) {
        if (x == wall) continue;
        // The outline keeps the two ends of each warp.
        m_Shape.set(CellOf(x, top));
        m_Shape.set(CellOf(x, bottom));
        // The last row goes, which makes the row of warp entrances the lowest and lets every
        // column of the inlet side end in a warp.
        m_Shape.reset(CellOf(x, kSide - 1));
        m_Free.reset(CellOf(x, kSide - 1));
    }
    m_Outlet.reset();
    m_Inlet.reset();
    // The wall column belongs to neither side. Floors and food read these two sets afterwards to
    // tell where pieces come in and where they arrive.
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const bool left = cell % kSide < wall;
        if (cell % kSide == wall) continue;
        (left == leftFirst ? m_Inlet : m_Outlet).set(cell);
    }
    // Pairs are numbered from 1, and the shared number ties an entrance to its exit. With the left
    // side first, pair 1 leads from column 0 to the first column right of the wall.
    for (int pair = 1; pair < kSide / 2 + 1; ++pair) {
        const int inX = leftFirst ? pair - 1 : wall + pair;
        const int outX = leftFirst ? wall + pair : pair - 1;
        Layers(CellOf(inX, bottom)).push_back({Warp_In, 1, pair});
        Layers(CellOf(outX, top)).push_back({Warp_Out, 1, pair});
        Take(CellOf(inX, bottom));
        Take(CellOf(outX, top));
    }
    // Columns of the inlet side always spawn, since the other side is fed through them. The rest
    // get a spawn of their own three times in ten.
    for (int x = 0; x < kSide; ++x)
        m_Stage.defaultSpawnLine[x] = m_Inlet[CellOf(x, kSide / 2)] || Percent(30);
    // Records that the spawn columns are already chosen for this stage.
    m_SpawnSet = true;
    // Cells above the exits leave the outline, so that the exits are the top of the outlet side.
    for (int y = 0; y < top; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (m_Outlet[CellOf(x, y)]) m_Shape.reset(CellOf(x, y));
        }
    }
}

// A full row is taken out, the board above it becomes the inlet and the board below it the outlet.
// Crossed warps send column x to column kSide - 1 - x, so the left edge feeds the right one.
void StageBuilder::PlaceWarpsAcross() {
    const int wall = Between(3, 5);
    const bool crossed = Percent(40);
    // The warps stand in every other column, or in all of them; elsewhere pieces fall through the gap.
    const bool everyColumn = Percent(50);
    for (int x = 0; x < kSide; ++x) {
        m_Shape.reset(CellOf(x, wall));
        m_Free.reset(CellOf(x, wall));
    }
    m_Outlet.reset();
    m_Inlet.reset();
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        if (cell / kSide < wall) m_Inlet.set(cell);
        if (cell / kSide > wall) m_Outlet.set(cell);
    }
    int pair = 0;
    for (int x = 0; x < kSide; ++x) {
        // Parity is counted from the middle, so the chosen columns are symmetric and crossed warps
        // land in the same set of columns.
        if (!everyColumn && std::abs(x - kSide / 2) % 2 == 1) continue;
        LayWarp(CellOf(x, wall - 1), CellOf(crossed ? kSide - 1 - x : x, wall + 1), pair);
    }
    m_Stage.defaultSpawnLine = Stage::Filled<kSide>(true);
    m_SpawnSet = true;
}

// `pair` is the caller's running number and is raised first, so numbering starts at 1 and no two
// warps of a board share one. Both ends are put into the outline even where the figure had a gap,
// so neither end of a warp is lost.
void StageBuilder::LayWarp(int in, int out, int& pair) {
    ++pair;
    for (const int cell : {in, out}) {
        m_Shape.set(cell);
        Take(cell);
    }
    Layers(in).push_back({Warp_In, 1, pair});
    Layers(out).push_back({Warp_Out, 1, pair});
}

// A shelf of two or three gaps reaches in from each edge. Pieces above it cross over: what enters
// on the left comes out under the right shelf, and the other way round. That makes 4 or 6 warps.
void StageBuilder::PlaceWarpShelves() {
    const int row = Between(3, 5);
    const int width = Between(2, 3);
    for (int x = 0; x < width; ++x) {
        for (const int cell : {CellOf(x, row), Twin(CellOf(x, row))}) {
            m_Shape.reset(cell);
            m_Free.reset(cell);
        }
    }
    int pair = 0;
    for (int x = 0; x < width; ++x) {
        for (const int side : {x, kSide - 1 - x})
            LayWarp(CellOf(side, row - 1), CellOf(kSide - 1 - side, row + 1), pair);
    }
}

// Cuts a hole three or five cells wide and two or three high into the middle. Each column above it
// leads to the mirrored column right beneath it, so the cells under the hole are still fed.
void StageBuilder::PlaceWarpIsland() {
    const int top = Between(2, 4);
    const int height = Between(2, 3);
    const int half = Between(1, 2);
    for (int y = top; y < top + height; ++y) {
        for (int x = kSide / 2 - half; x <= kSide / 2 + half; ++x) {
            m_Shape.reset(CellOf(x, y));
            m_Free.reset(CellOf(x, y));
        }
    }
    int pair = 0;
    for (int x = kSide / 2 - half; x <= kSide / 2 + half; ++x)
        LayWarp(CellOf(x, top - 1), CellOf(kSide - 1 - x, top + height), pair);
}

void StageBuilder::PlaceJam() {
    const int pairs = Scaled(Between(1, 3));
    for (const int cell : PickPairs(Middle(FreeCells(), 3), pairs))
        Lay(cell, {PanelType::Jam, -1}, ItemType::Normal, ColorType::Rnd);
    // The flag is set along with the goal; the count of 0 leaves the figure to the board.
    m_Stage.isJamMission = true;
    AddGoal(MissionType::Jam, MissionKind::Jam, 0);
}

void StageBuilder::PlaceEmptyCreators() {
    // A shelf of fixed blocks with creators beneath it, so that the lower board fills from its middle.
    const int row = Between(3, 5);
    const int width = Between(1, 3);
    for (int x = 0; x < width; ++x) {
        const int cell = CellOf(x, row);
        const int below = CellOf(x, row + 1);
        // Both halves are tested before anything is laid, so a shelf is never built on one side
        // only.
        if (!Playable(cell) || !IsFree(cell) || !IsFree(Twin(cell)) || !IsFree(below) || !IsFree(Twin(below)))
            continue;
        Lay(cell, {Fixed_Block, -1}, ItemType::None, ColorType::None);
        for (const int place : {below, Twin(below)}) {
            // The creator's cell leaves the outline and its layers are replaced, not added to, so
            // nothing else is left on it.
            m_Shape.reset(place);
            m_Layers[place] = {{Creator_Empty, -1}};
            Take(place);
        }
    }
    // Creators bring no goal of their own. This fills in half the time, and only when nothing
    // before has set one.
    if (m_Stage.missionInfo.empty() && Percent(50)) AddColourGoals(2);
}

// All cells get the same side, so MechanicsShown reads the board as turned and not as a funnel.
void StageBuilder::TurnGravity() {
    m_Stage.isUseGravity = true;
    const DROP_DIR side = Percent(50) ? DROP_DIR::L : DROP_DIR::R;
    m_Stage.DropDirs.assign(Stage::kCellCount, {side});
}

void StageBuilder::FunnelGravity() {
    // Pieces fall down the middle and spread sideways along three shelves.
    m_Stage.isUseGravity = true;
    m_Stage.DropDirs.assign(Stage::kCellCount, {DROP_DIR::U});
    // A direction names the side that a piece comes from. Cells left of the middle three columns
    // draw from the right and those right of them from the left, so pieces run outwards. The last
    // two rows still fall from above.
    for (int y = 3; y < kSide - 2; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (x < kSide / 2 - 1) m_Stage.DropDirs[CellOf(x, y)] = {DROP_DIR::R};
            if (x > kSide / 2 + 1) m_Stage.DropDirs[CellOf(x, y)] = {DROP_DIR::L};
        }
    }
    for (int x = 0; x < kSide; ++x)
        m_Stage.defaultSpawnLine[x] = std::abs(x - kSide / 2) <= 1;
    m_SpawnSet = true;
    // Above the shelves only the middle columns stand, since nothing else would feed them.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int cell = CellOf(x, y);
            const bool middle = std::abs(x - kSide / 2) <= 1;
            // This sets as well as clears: the middle three columns are put into the outline even
            // where the figure had gaps, so the way down isn't broken.
            m_Shape.set(cell, middle);
            if (!middle) m_Free.reset(cell);
        }
    }
}

void StageBuilder::PlaceBelts() {
    // One or two whole rows or columns, each going round in a loop, the second against the first.
    const bool rows = Percent(65);
    const int lines = Between(1, 2);
    const int first = Between(2, 3);
    for (int index = 0; index < lines; ++index) {
        const int line = index == 0 ? first : kSide - 1 - first;
        const bool forward = (index % 2 == 0) == Percent(50);
        std::vector<int> cells;
        for (int step = 0; step < kSide; ++step) {
            const int along = forward ? step : kSide - 1 - step;
            cells.push_back(rows ? CellOf(along, line) : CellOf(line, along));
        }
        // A playable cell that is already taken rules the whole line out. Gaps don't, since the
        // loop below adds them to the outline to keep the belt whole.
        if (std::ranges::any_of(cells, [&](int cell) { return !IsFree(cell) && Playable(cell); })) continue;
        const ConveyerBeltDir in = rows ? (forward ? ConveyerBeltDir::Left : ConveyerBeltDir::Right)
                                        : (forward ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom);
        const ConveyerBeltDir out = rows ? (forward ? ConveyerBeltDir::Right : ConveyerBeltDir::Left)
                                         : (forward ? ConveyerBeltDir::Bottom : ConveyerBeltDir::Top);
        for (int step = 0; step < kSide; ++step) {
            const ConveyerBeltType type = step == 0           ? ConveyerBeltType::Start
                                          : step == kSide - 1 ? ConveyerBeltType::End
                                                              : ConveyerBeltType::Mid;
            // Every cell stores the first cell of its belt, which ties the pieces of one loop
            // together.
            const ConveyerBeltInfo info{type, in, out, cells.front()};
            m_Shape.set(cells[step]);
            Layers(cells[step]).push_back({ConveyerBelt, -1, 0, DataManager::Serialize(info)});
            Take(cells[step]);
        }
    }
}

void StageBuilder::PlaceTimeBombs() {
    for (const int cell : PickPairs(Middle(FreeCells(), 4), Scaled(Between(2, 4)))) {
        for (const int place : {cell, Twin(cell)}) {
            m_Stage.items[place] = ItemType::TimeBomb;
            m_Stage.colors[place] = ColorType::Rnd;
            Take(place);
        }
    }
    // The first count is needed whether or not more bombs spawn, so it stands outside the
    // condition below.
    m_Stage.TimeBomb_FirstCount = Between(14, 20);
    if (Percent(50)) {
        m_Stage.TimeBombSpawnLine = SpawnColumns();
        m_Stage.TimeBomb_MaxExist = Between(1, 2);
        m_Stage.TimeBomb_Interval = Between(2, 4);
        m_Stage.TimeBomb_SpawnCnt = 1;
    }
    m_Stage.isOrderSMission = true;
    // The count comes from the bombs on the board; those that may spawn later aren't known at the
    // start.
    AddGoal(MissionType::OrderS, MissionKind::TimeBomb, 0);
}

void StageBuilder::PlaceBears() {
    // The floor cells are claimed before the bears are scattered, so no bear starts on one of
    // them.
    LayOnFloors({JellyBearStart, 1});
    Scatter(ItemType::JellyBear, ColorType::None, Between(1, 2));
    m_Stage.Bear_MaxExist = Between(3, 4);
    m_Stage.Bear_Interval = 1;
    m_Stage.isBearMission = true;
    // Two pairs put down 4 bears at most, while the ask starts at 8 before scaling, so more have
    // to come during play.
    AddGoal(MissionType::Bear, MissionKind::Bear, Scaled(Between(8, 14)));
}

void StageBuilder::PlaceCrackers() {
    const int pairs = Scaled(Between(2, 4));
    for (const int cell : PickPairs(Middle(FreeCells(), 4), pairs))
        Lay(cell, {PanelType::Cracker, static_cast<int>(ColorType::Rnd)}, ItemType::None, ColorType::None);
    AddGoal(MissionType::OrderN, MissionKind::Cracker, 0);
}

void StageBuilder::PlaceRings() {
    const int pairs = Scaled(Between(2, 4));
    for (const int cell : PickPairs(Middle(FreeCells(), 4), pairs))
        Lay(cell, {PanelType::Ring, static_cast<int>(AnyColour())}, ItemType::None, ColorType::None);
    // Rings bring no goal themselves; half of these stages ask for line pieces instead.
    if (Percent(50)) AddGoal(MissionType::OrderS, MissionKind::Line, Scaled(Between(3, 6)));
}

// True when the whole rectangle lies on the board and each of its cells is both playable and still
// free. The bounds are tested first, so CellOf isn't called with a place outside.
bool StageBuilder::FitsBlock(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || x + width > kSide || y + height > kSide) return false;
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            const int cell = CellOf(x + dx, y + dy);
            if (!Playable(cell) || !IsFree(cell)) return false;
        }
    }
    return true;
}

void StageBuilder::PlaceBlocks(PanelType anchor, int defence) {
    const int y = Between(2, 5);
    std::vector<int> lefts;
    const int x = Between(1, 2);
    // Both blocks or neither: the second starts at kSide - 2 - x, so a block in columns 1 and 2 is
    // mirrored in the second and third column from the right.
    if (FitsBlock(x, y) && FitsBlock(kSide - 2 - x, y)) lefts = {x, kSide - 2 - x};
    for (const int left : lefts) {
        // The four parts are consecutive values of PanelType in reading order, starting at
        // `anchor`. Changing the order of those enum values would break the blocks.
        int part = static_cast<int>(anchor);
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const int cell = CellOf(left + dx, y + dy);
                Layers(cell).push_back({static_cast<PanelType>(part++), defence});
                m_Stage.items[cell] = ItemType::None;
                m_Stage.colors[cell] = ColorType::None;
                Take(cell);
            }
        }
    }
    if (anchor == BaubleTree_A) {
        for (ItemType& gift : m_Stage.BaubleTreeItem)
            gift = m_Random.Pick(kBaubleGifts);
    }
    // With no room for the blocks, or with no goal so far, colours give the stage something to ask
    // for.
    if (lefts.empty() || m_Stage.missionInfo.empty()) AddColourGoals(Between(1, 2));
}

void StageBuilder::PlaceIceCreamCreators() {
    Cover(SizedRegion(6, 14), IceCream_Block, 2, ItemType::None);
    // The creators are chosen after the ice cream is laid, so they land on cells that it left
    // free, in the lower part of the board.
    for (const int cell : PickPairs(Rows(FreeCells(), 5, kSide - 1), 1))
        Lay(cell, {IceCream_Creator, -1}, ItemType::None, ColorType::None);
    m_Stage.IceCream_Interval = Between(1, 2);
    m_Stage.IceCreamCreator_Interval = Between(1, 3);
    AddGoal(MissionType::IceCream, MissionKind::IceCream, 0);
}

void StageBuilder::PlaceMystery() {
    // Neither this nor the spawn settings below add a goal; the stage has to get one from
    // elsewhere.
    Scatter(ItemType::Mystery, ColorType::Rnd, Between(2, 3));
    m_Stage.MysterySpawnLine = SpawnColumns();
    m_Stage.Mystery_SettingType =
        Percent(60) ? MysterySettingType::Mystery_Easy : MysterySettingType::Mystery_Basic;
    m_Stage.Mystery_MaxExist = Between(3, 5);
    m_Stage.Mystery_Interval = 2;
    m_Stage.Mystery_SpawnCnt = 1;
}

void StageBuilder::PlaceSteles() {
    constexpr SteleType kShapes[] = {SteleType::Stele_2X1, SteleType::Stele_1X2, SteleType::Stele_2X2,
                                     SteleType::Stele_3X2, SteleType::Stele_2X3};
    // A cover first, so that the steles lie hidden under it.
    const CellSet cover = Middle(FreeCells(), static_cast<float>(Between(3, 5)));
    const int thickness = std::clamp(Scaled(Between(1, 2)), 1, 3);
    const int steles = std::clamp(Scaled(2), 1, 3);
    int placed = 0;
    // Shapes and places are drawn at random and may not fit, so the attempts are limited. `placed`
    // counts mirrored pairs, so 2 means four steles.
    for (int attempt = 0; attempt < 12 && placed < steles; ++attempt) {
        const SteleType shape = m_Random.Pick(kShapes);
        const Footprint size = FootprintOf(shape);
        // x + width stays at or below kSide / 2, so the left stele ends before the middle column
        // and can't overlap its mirror image.
        const int x = Between(0, kSide / 2 - size.width);
        const int y = Between(1, kSide - 1 - size.height);
        if (!FitsBlock(x, y, size.width, size.height) ||
            !FitsBlock(kSide - x - size.width, y, size.width, size.height))
            continue;
        for (const int left : {x, kSide - x - size.width}) {
            const int anchor = CellOf(left, y);
            for (int dy = 0; dy < size.height; ++dy) {
                for (int dx = 0; dx < size.width; ++dx) {
                    const int cell = CellOf(left + dx, y + dy);
                    // Every cell of a stele carries its shape and the same anchor, the upper left
                    // cell. The hiding layer is pushed after it and so lies on top.
                    Layers(cell).push_back({PanelType::Stele, static_cast<int>(shape), anchor});
                    Layers(cell).push_back({Stele_Hide, thickness});
                    Take(cell);
                }
            }
        }
        ++placed;
    }
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        if (cover[cell] && IsFree(cell)) {
            Layers(cell).push_back({Stele_Hide, thickness});
            Take(cell);
        }
    }
    if (placed == 0) AddColourGoals(1);
}

void StageBuilder::PlaceBottles() {
    const CellSet low = Rows(FreeCells(), kSide - 3, kSide - 1);
    // Bottles are picked before any key is placed, since the keys depend on them.
    const std::vector<int> bottles = PickPairs(low, Scaled(Between(2, 4)));
    // Keys open bottles: without room for bottles there are neither.
    if (bottles.empty()) return AddColourGoals(1);
    // The upper end grows with the route: at a Depth() of 0.5 a bottle takes a value from 2 to 4.
    for (const int cell : bottles)
        Lay(cell, {Bottle_Cage, Between(2, 3 + static_cast<int>(Depth() * 3))}, ItemType::Normal,
            ColorType::Rnd);
    Scatter(ItemType::Key, ColorType::Rnd, 1);
    m_Stage.KeySpawnLine = SpawnColumns();
    m_Stage.Key_MaxExist = 2;
    m_Stage.Key_Interval = Between(2, 3);
    m_Stage.Key_SpawnCnt = 1;
    AddGoal(MissionType::OrderN, MissionKind::Bottle, 0);
}

void StageBuilder::PlaceChameleons() {
    Scatter(ItemType::Chameleon, ColorType::Rnd, Between(2, 3));
    m_Stage.ChameleonSpawnLine = SpawnColumns();
    m_Stage.Chameleon_MaxExist = Between(4, 6);
    m_Stage.Chameleon_Interval = 1;
    m_Stage.Chameleon_SpawnCnt = 1;
}

void StageBuilder::PlaceMixedCreators() {
    // Creators along the top edge, each dropping its own mixture.
    // Both take turns along the route, so that every mixture comes now and then.
    const std::size_t turn = m_Number / 2 % std::size(kCreators);
    PanelType left = kCreators[turn];
    PanelType middle = kCreators[(turn + 2) % std::size(kCreators)];
    // Keys open bottles: a creator of keys comes only with room for bottles, else it drops what it pairs.
    const std::vector<int> bottles = PickPairs(Rows(FreeCells(), kSide - 2, kSide - 1), 2);
    if (bottles.empty()) {
        for (PanelType* type : {&left, &middle}) {
            // A plain key creator has nothing left once its keys are gone, so it turns to spirals.
            if (*type == Creator_Key) *type = Creator_Sprial;
            if (*type == Creator_Key_Food) *type = Creator_Food;
            if (*type == Creator_Key_TimeBomb) *type = Creator_TimeBomb;
        }
    }
    std::vector<std::pair<int, PanelType>> creators{{1, left}, {kSide / 2, middle}};
    // Each creator goes to the topmost playable cell of its column, since the outline may have
    // gaps there. A column without one, or with that cell or its twin taken, is skipped.
    for (const auto& [x, type] : creators) {
        int top = -1;
        for (int y = 0; y < kSide && top < 0; ++y)
            top = Playable(CellOf(x, y)) ? y : -1;
        if (top < 0 || !IsFree(CellOf(x, top)) || !IsFree(Twin(CellOf(x, top)))) continue;
        Lay(CellOf(x, top), {type, -1}, ItemType::None, ColorType::None);
    }
    // Reads the two types after the replacement above, so keys aren't set up for a board without
    // bottles.
    const auto has = [&](std::initializer_list<PanelType> types) {
        return std::ranges::find(types, left) != types.end() ||
               std::ranges::find(types, middle) != types.end();
    };
    if (has({Creator_Sprial, Creator_Food_Sprial, Creator_Sprial_TimeBomb})) {
        m_Stage.Spiral_MaxExist = 6;
        m_Stage.Spiral_Interval = 1;
        m_Stage.Spiral_SpawnCnt = 2;
        AddGoal(MissionType::OrderN, MissionKind::Spiral, Scaled(Between(12, 20)));
    }
    if (has({Creator_TimeBomb, Creator_Food_TimeBomb, Creator_Sprial_TimeBomb, Creator_Key_TimeBomb})) {
        m_Stage.TimeBomb_MaxExist = 1;
        m_Stage.TimeBomb_Interval = 3;
        m_Stage.TimeBomb_SpawnCnt = 1;
        m_Stage.TimeBomb_FirstCount = Between(15, 20);
    }
    if (has({Creator_Key, Creator_Key_Food, Creator_Key_TimeBomb})) {
        m_Stage.Key_MaxExist = 2;
        m_Stage.Key_Interval = 2;
        m_Stage.Key_SpawnCnt = 1;
        for (const int cell : bottles) {
            // Tested again, because a creator may have taken the cell since the bottles were
            // picked.
            if (IsFree(cell) && IsFree(Twin(cell)))
                Lay(cell, {Bottle_Cage, Between(2, 4)}, ItemType::Normal, ColorType::Rnd);
        }
        AddGoal(MissionType::OrderN, MissionKind::Bottle, 0);
    }
    if (has({Creator_Food, Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Key_Food})) {
        m_Stage.food_MaxExist = 2;
        m_Stage.food_Interval = 1;
        m_Stage.food_SpawnCnt = 1;
        // This comes after the bottles, so food arrives on those floor cells that they left free.
        const CellSet floors = Floors(m_Shape) & m_Free;
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            if (floors[cell]) {
                Layers(cell).push_back({FoodArrive, 1});
                Take(cell);
            }
        }
        m_Stage.isFoodMission = true;
        AddGoal(MissionType::Food, m_Random.Pick(kFoods), std::max(3, Scaled(Between(3, 5))));
    }
}

// Call this after the mechanics are applied: it measures what they already cover and reads the
// goals they added. The aim halfway along the route is 0.40; at a scale of 0.5 it falls to 0.40 *
// 0.75 = 0.30. Scales above 1 don't raise it.
void StageBuilder::Crowd() {
    if (m_Number <= kCrowdFrom) return;
    // Smaller goals, for a board that came out too hard, crowd it less too.
    const float aim = (kFirstCover + kCoverGrowth * static_cast<float>(m_Number - kCrowdFrom) /
                                         static_cast<float>(GameData::kRouteLength - kCrowdFrom)) *
                      (1 - kCrowdGivenUp * (1 - std::min(m_Scale, 1.0f)));
    // Layers that the route has taught, the plainer ones likelier: the board fills with figures of them.
    const std::vector<Mechanic> known = Known();
    std::vector<const LayeredMechanic*> layers;
    for (const LayeredMechanic& layered : kLayeredMechanics) {
        if (std::ranges::find(known, layered.mechanic) == known.end()) continue;
        // A mechanic is entered once for each point of its weight, so an even pick from the list
        // follows the weights.
        for (int weight = 0; weight < layered.crowdWeight; ++weight)
            layers.push_back(&layered);
    }
    if (layers.empty()) return;
    const bool scoreGoal =
        std::ranges::count(m_Stage.missionInfo, MissionType::Score, &MissionInfo::type) > 0;
    for (int attempt = 0; attempt < 6 && Occupied() < aim; ++attempt) {
        const LayeredMechanic& layered = *m_Random.Pick(layers);
        // With an aim of 0.5, a quarter covered and 64 cells, 16 are wanted and the figure takes 8
        // to 20. Less than 2 isn't worth another figure and ends the loop.
        const int wanted = static_cast<int>((aim - Occupied()) * static_cast<float>(m_Shape.count()));
        if (wanted < 2) break;
        const CellSet region = SizedRegion(std::max(2, wanted / 2), std::max(4, wanted + 4));
        // Filling layers start at up to 2 and grow with Depth(), to 3 at 0.5, but don't pass what
        // the table allows.
        Cover(region, layered.panel, std::min(layered.mostLayers, 2 + static_cast<int>(Depth() * 2)),
              layered.item);
        // A score stands alone as a goal; there the layers only stand in the way.
        if (!scoreGoal) AddGoal(layered.goalType, layered.goal, 0);
    }
}

}  // namespace snackvolt
