#include "design/StageMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/SteleType.h"
#include "engine/Random.h"

namespace snackvolt {
namespace {

using enum PanelType;

constexpr int kSide = Stage::kSide;

/// The last of the stages that open the route, which are all drawn by hand.
constexpr int kLastDrawnOpening = 20;

constexpr Introduction kIntroductions[] = {
    {Mechanic::Wafer, 9},        {Mechanic::FixedBlock, 10}, {Mechanic::SpecialOrder, 11},
    {Mechanic::Score, 14},       {Mechanic::Bread, 17},      {Mechanic::Food, 25},
    {Mechanic::IceCage, 34},     {Mechanic::Donut, 43},      {Mechanic::LollyCage, 52},
    {Mechanic::Warp, 61},        {Mechanic::Jam, 71},        {Mechanic::Spiral, 81},
    {Mechanic::Creators, 91},    {Mechanic::IceCream, 101},  {Mechanic::Gravity, 112},
    {Mechanic::Belt, 123},       {Mechanic::TimeBomb, 134},  {Mechanic::Bear, 145},
    {Mechanic::Cracker, 156},    {Mechanic::Cake, 167},      {Mechanic::IceCreamCreator, 178},
    {Mechanic::Mystery, 190},    {Mechanic::Stele, 202},     {Mechanic::BottleKey, 214},
    {Mechanic::Chameleon, 226},  {Mechanic::S_Tree, 238},    {Mechanic::MagicColor, 250},
    {Mechanic::Ghost, 262},      {Mechanic::Ring, 274},      {Mechanic::BaubleTree, 286},
    {Mechanic::CreatorMix, 298}, {Mechanic::Funnel, 311},    {Mechanic::VurevAzu, 323},
};

/// How many stages after its introduction a mechanic stays the likeliest theme.
constexpr int kFreshStages = 10;
constexpr int kMostGoals = 3;
/// From this place in the list of special orders on, the pair waits on the board.
constexpr int kFirstHardPair = 7;
/// Past this stage, every sixth stage also orders special pieces.
constexpr int kSpecialOrdersFrom = 100;
constexpr int kSpecialOrderSpacing = 6;
/// From this stretch of the goals on, a stage gets a further goal, and six colours.
constexpr float kExtraGoalScale = 1.7f;
constexpr float kSixColourScale = 2.4f;
/// From this stretch on, a layered mechanic covers two figures of the board.
constexpr float kSecondFigureScale = 1.5f;
/// The fewest playable cells of a generated board, and the most of one that shows no mechanic.
constexpr int kFewestCells = 50;
constexpr int kMostBareCells = 69;

/// A mechanic that covers a figure of the board with a panel, and asks for all of it to be cleared.
struct LayeredMechanic {
    Mechanic mechanic;
    PanelType panel;
    int leastCells, mostCells;  ///< How large a figure it covers.
    int mostLayers;
    ItemType item;  ///< What stands on the panel: a plain piece, or nothing.
    MissionType goalType;
    MissionKind goal;
};

constexpr LayeredMechanic kLayeredMechanics[] = {
    {Mechanic::Wafer, Wafer_floor, 14, 40, 3, ItemType::Normal, MissionType::Wafer, MissionKind::Wafer},
    {Mechanic::Bread, Bread_Block, 8, 22, 5, ItemType::None, MissionType::OrderN, MissionKind::Bread},
    {Mechanic::IceCage, Ice_Cage, 8, 20, 3, ItemType::Normal, MissionType::OrderN, MissionKind::IceCage},
    {Mechanic::LollyCage, Lolly_Cage, 6, 16, 3, ItemType::Normal, MissionType::OrderN,
     MissionKind::LollyCage},
    {Mechanic::IceCream, IceCream_Block, 8, 20, 3, ItemType::None, MissionType::IceCream,
     MissionKind::IceCream},
    {Mechanic::S_Tree, PanelType::S_Tree, 4, 10, 5, ItemType::None, MissionType::OrderN, MissionKind::S_Tree},
};

/// Mechanics that decide how pieces move. A stage has one at most.
constexpr bool ChangesFlow(Mechanic mechanic) {
    return mechanic == Mechanic::Warp || mechanic == Mechanic::Belt || mechanic == Mechanic::Gravity ||
           mechanic == Mechanic::Funnel;
}

/// Mechanics that need the bottom row for themselves.
constexpr bool NeedsFloors(Mechanic mechanic) {
    return mechanic == Mechanic::Food || mechanic == Mechanic::Bear;
}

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

constexpr PanelType kCreators[] = {Creator_Food,        Creator_Sprial,        Creator_TimeBomb,
                                   Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Sprial_TimeBomb,
                                   Creator_Key,         Creator_Key_Food,      Creator_Key_TimeBomb};

constexpr ItemType kBaubleGifts[] = {ItemType::Line_X,    ItemType::Line_Y, ItemType::Bomb,
                                     ItemType::Butterfly, ItemType::Line_C, ItemType::Rainbow};

std::uint64_t Mix(std::uint64_t seed, int number) {
    return seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(number);
}

/// Where on the route a stage belongs. A special mission may be offered anywhere in its part, so it stands
/// among the last five stages before the part, and uses only what the player was taught on the way in. The
/// first part's stand among the last five drawn stages, since a board of colours alone has too few looks.
int RouteNumber(int stage) {
    if (stage <= GameData::kMissionStageBase) return stage;
    const int part = (stage - GameData::kMissionStageBase - 1) / 10;
    const int level = (stage - GameData::kMissionStageBase - 1) % 10;
    int start = 1;
    for (int index = 0; index < part && index < std::ssize(GameData::kPartSizes); ++index)
        start += GameData::kPartSizes[index];
    return std::max(kLastDrawnOpening - 4, start - 5) + level;
}

/// Builds one stage: an outline, then what flows, then large blockers, layers and pieces, then the goals.
class Builder {
public:
    Builder(int number, std::uint64_t seed, float goalScale, std::uint64_t variant)
        : m_Number(RouteNumber(number)),
          m_Random(Mix(seed, number) + variant * 0xD1B54A32D192ED03ull),
          m_Theme(Mix(seed, number) ^ 0x5851F42D4C957F2Dull),
          m_Scale(goalScale) {
        m_Random.Next();
    }

    Draft Build(const ShapeAvoid& avoid, bool plain) {
        m_Avoid = avoid;
        if (plain) {
            m_Mechanics = {Mechanic::Colours};
        } else {
            ChooseMechanics();
        }
        ChooseShape(avoid.before);
        ChooseColours();
        for (const Mechanic mechanic : m_Mechanics)
            Apply(mechanic);
        if (m_Stage.missionInfo.empty()) {
            AddColourGoals(m_Random.Range(1, 3));
            if (m_Number > 60 && Percent(25)) AddSpecialOrders();
        }
        // Now and then an order of special pieces comes on top, so that every kind is asked for somewhere.
        if (m_Number > kSpecialOrdersFrom && m_Number % kSpecialOrderSpacing == 3 &&
            m_Stage.missionInfo.size() < 3)
            AddSpecialOrders(/*forced=*/true);
        // A board that is too easy for its mechanics gets an order of colours on top.
        if (m_Scale >= kExtraGoalScale && m_Stage.missionInfo.size() < 3) AddColourGoals(1);
        // Where the mechanics found no room, a roomy board would be bare: it gets a row of fixed blocks.
        if (ShowsNothing() && static_cast<int>(m_Shape.count()) > kMostBareCells) PlaceFixedBlocks();
        Finish();
        return {m_Stage, m_ShapeKind, m_Split, Theme()};
    }

private:
    // Dice.
    bool Percent(int chance) { return m_Random.Range(0, 100) < chance; }
    bool ThemePercent(int chance) { return m_Theme.Range(0, 100) < chance; }
    int Between(int least, int most) { return m_Random.Range(least, most + 1); }
    int Scaled(int count) { return std::max(1, static_cast<int>(std::lround(count * m_Scale))); }
    /// 0 on the first stages of the route, 1 at its end.
    float Depth() const { return std::clamp(static_cast<float>(m_Number) / 500.0f, 0.0f, 1.0f); }

    // The board.
    bool Playable(int cell) const { return m_Shape[cell]; }
    bool IsFree(int cell) const { return m_Free[cell] && m_Shape[cell]; }
    std::vector<PanelData>& Layers(int cell) { return m_Layers[cell]; }
    void Take(int cell) { m_Free.reset(cell); }

    /// Puts a layer on a cell and its twin; a cell of the middle column is its own twin.
    void Lay(int cell, const PanelData& layer, ItemType item, ColorType colour) {
        LayOne(cell, layer, item, colour);
        if (Twin(cell) != cell) LayOne(Twin(cell), layer, item, colour);
    }

    void LayOne(int cell, const PanelData& layer, ItemType item, ColorType colour) {
        Layers(cell).push_back(layer);
        m_Stage.items[cell] = item;
        m_Stage.colors[cell] = colour;
        Take(cell);
    }

    /// Up to `pairs` cells of the left half of `region` that are still free, with their twins.
    std::vector<int> PickPairs(const CellSet& region, int pairs) {
        std::vector<int> cells;
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            if (region[cell] && IsFree(cell) && IsFree(Twin(cell)) && cell % kSide <= kSide / 2)
                cells.push_back(cell);
        }
        m_Random.Shuffle(cells);
        if (std::ssize(cells) > pairs) cells.resize(pairs);
        std::ranges::sort(cells);
        return cells;
    }

    CellSet FreeCells() const { return m_Free & m_Shape; }

    /// One of a few regions of the board that a layer can cover, so that layers form figures.
    CellSet Region() {
        const CellSet free = FreeCells();
        switch (Between(0, 6)) {
            case 0: return Middle(free, static_cast<float>(Between(2, 4)));
            case 1: return Rim(m_Shape) & free;
            case 2: {
                const int top = Between(0, 5);
                return Rows(free, top, top + Between(1, 3));
            }
            case 3: return Rows(free, Between(5, 7), kSide - 1);
            case 4: {
                CellSet checker;
                for (int cell = 0; cell < Stage::kCellCount; ++cell)
                    checker.set(cell, free[cell] && (cell % kSide + cell / kSide) % 2 == 0);
                return checker;
            }
            case 5: {
                CellSet columns;
                const int stride = Between(2, 3);
                for (int cell = 0; cell < Stage::kCellCount; ++cell)
                    columns.set(cell, free[cell] && std::abs(cell % kSide - kSide / 2) % stride == 0);
                return columns;
            }
            default: {
                CellSet diagonals;
                for (int cell = 0; cell < Stage::kCellCount; ++cell) {
                    const int x = cell % kSide, y = cell / kSide;
                    diagonals.set(cell, free[cell] && (x == y || x + y == kSide - 1 || std::abs(x - y) == 4));
                }
                return diagonals;
            }
        }
    }

    /// Covers a region with layers that grow thicker towards the middle, or are all alike.
    void Cover(const CellSet& region, PanelType type, int most, ItemType item) {
        const bool graded = Percent(50);
        const int depth = 1 + static_cast<int>(Depth() * most + Between(-1, 1));
        const int top = std::clamp(static_cast<int>(std::lround(depth * std::min(m_Scale, 2.5f))), 1, most);
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            if (!region[cell] || cell % kSide > kSide / 2 || !IsFree(Twin(cell))) continue;
            const int distance = std::abs(cell % kSide - kSide / 2) + std::abs(cell / kSide - kSide / 2);
            const int defence = graded ? std::clamp(top - distance / 2, 1, most) : top;
            Lay(cell, {type, defence}, item, item == ItemType::None ? ColorType::None : ColorType::Rnd);
        }
    }

    /// A region of about `least` to `most` cells: regions that are too small or too large are drawn again.
    CellSet SizedRegion(int least, int most) {
        least = Scaled(least);
        most = Scaled(most);
        CellSet best;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const CellSet region = Region();
            const int count = static_cast<int>(region.count());
            if (count >= least && count <= most) return region;
            if (best.none() || std::abs(count - (least + most) / 2) <
                                   std::abs(static_cast<int>(best.count()) - (least + most) / 2))
                best = region;
        }
        return best;
    }

    // Choosing.
    void ChooseMechanics() {
        std::vector<Mechanic> known{Mechanic::Colours};
        Mechanic fresh = Mechanic::Colours;
        for (const auto& [mechanic, stage] : kIntroductions) {
            if (stage >= m_Number) break;
            known.push_back(mechanic);
            if (m_Number - stage <= kFreshStages) fresh = mechanic;
        }
        const Mechanic first = fresh != Mechanic::Colours && ThemePercent(45) ? fresh : PickKnown(known, {});
        m_Mechanics.push_back(first);
        const int secondChance = 20 + static_cast<int>(Depth() * 55);
        if (known.size() > 2 && ThemePercent(secondChance)) {
            const Mechanic second = PickKnown(known, m_Mechanics);
            if (second != Mechanic::Colours) m_Mechanics.push_back(second);
        }
        // What flows goes first, since it changes the outline that the others are laid on.
        std::ranges::stable_partition(m_Mechanics, ChangesFlow);
    }

    /// A known mechanic that goes with those chosen, the recent ones likelier.
    Mechanic PickKnown(const std::vector<Mechanic>& known, const std::vector<Mechanic>& chosen) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Squaring leans towards the end of the list, where the recent mechanics are.
            const float lean = 1.0f - m_Theme.Value() * m_Theme.Value();
            const Mechanic mechanic =
                known[std::min(known.size() - 1, static_cast<std::size_t>(lean * known.size()))];
            const bool clashes = std::ranges::any_of(chosen, [&](Mechanic other) {
                return other == mechanic || (ChangesFlow(other) && ChangesFlow(mechanic)) ||
                       (NeedsFloors(other) && NeedsFloors(mechanic)) ||
                       (NeedsFloors(other) && mechanic == Mechanic::Gravity) ||
                       (other == Mechanic::Gravity && NeedsFloors(mechanic)) ||
                       (other == Mechanic::Score || mechanic == Mechanic::Score);
            });
            if (!clashes) return mechanic;
        }
        return Mechanic::Colours;
    }

    /// Whether nothing that the mechanics lay would show on the board, so that its outline must.
    bool IsBare() const {
        return std::ranges::all_of(m_Mechanics, [](Mechanic mechanic) {
            return mechanic == Mechanic::Colours || mechanic == Mechanic::Score ||
                   mechanic == Mechanic::SpecialOrder || mechanic == Mechanic::Gravity;
        });
    }

    /// Whether nothing but plain pieces stands on the board so far.
    bool ShowsNothing() const {
        return std::ranges::all_of(m_Layers, [](const auto& layers) { return layers.empty(); }) &&
               std::ranges::all_of(m_Stage.items, [](ItemType item) {
                   return item == ItemType::Normal || item == ItemType::None;
               });
    }

    void ChooseShape(ShapeKind avoid) {
        const bool bare = IsBare();
        const auto fits = [&] {
            const int cells = static_cast<int>(m_Shape.count());
            return cells >= kFewestCells && (!bare || cells <= kMostBareCells);
        };
        for (int attempt = 0; attempt < 30; ++attempt) {
            m_ShapeKind = static_cast<ShapeKind>(Between(0, static_cast<int>(ShapeKind::Count) - 1));
            // The first stages are roomy, and a flow needs whole rows and columns.
            if (m_ShapeKind == avoid) continue;
            if (m_Number < 30 && m_ShapeKind == ShapeKind::Moat) continue;
            if (bare && m_ShapeKind == ShapeKind::Full) continue;
            // Four windows catch the eye, so they come a little less often than another motif, and not twice
            // within five stages.
            if (m_ShapeKind == ShapeKind::Windows && (m_Avoid.windows || Percent(25))) continue;
            m_Shape = DrawShape(m_ShapeKind, m_Random);
            if (fits()) break;
        }
        if (!fits()) {
            m_ShapeKind = bare && avoid != ShapeKind::Octagon ? ShapeKind::Octagon : ShapeKind::Full;
            m_Shape = DrawShape(m_ShapeKind, m_Random);
        }
        m_Free = m_Shape;
    }

    void ChooseColours() {
        int colours = 5;
        if (m_Number < 60 && Percent(40)) colours = 4;
        if ((m_Number > 150 && Percent(12)) || m_Scale >= kSixColourScale) colours = 6;
        std::array<int, kColorCount> order{0, 1, 2, 3, 4, 5};
        m_Random.Shuffle(order);
        for (int index = 0; index < colours; ++index)
            m_Stage.appearColor[order[index]] = true;
    }

    ColorType AnyColour() {
        std::vector<ColorType> colours;
        for (int index = 0; index < kColorCount; ++index) {
            if (m_Stage.appearColor[index]) colours.push_back(static_cast<ColorType>(index + 1));
        }
        return m_Random.Pick(colours);
    }

    // Goals.
    void AddGoal(MissionType type, MissionKind kind, int count) {
        // The goal bar has four places, and steles take one of their own.
        if (std::ssize(m_Stage.missionInfo) >= kMostGoals) return;
        for (const MissionInfo& goal : m_Stage.missionInfo) {
            if (goal.kind == kind) return;
        }
        m_Stage.missionInfo.push_back({type, kind, count});
    }

    void AddColourGoals(int count) {
        std::vector<MissionKind> kinds;
        for (int index = 0; index < kColorCount; ++index) {
            if (m_Stage.appearColor[index]) kinds.push_back(static_cast<MissionKind>(index + 1));
        }
        m_Random.Shuffle(kinds);
        const int base = (count == 1 ? 40 : count == 2 ? 30 : 24) + static_cast<int>(Depth() * 15);
        for (int index = 0; index < count && index < std::ssize(kinds); ++index)
            AddGoal(MissionType::OrderN, kinds[index], Scaled(base));
    }

    // Mechanics.
    void Apply(Mechanic mechanic) {
        const auto layered = std::ranges::find(kLayeredMechanics, mechanic, &LayeredMechanic::mechanic);
        if (layered != std::end(kLayeredMechanics)) {
            CellSet region = SizedRegion(layered->leastCells, layered->mostCells);
            // Goals stretched far cover a second figure too.
            if (m_Scale >= kSecondFigureScale) region |= Region();
            Cover(region, layered->panel, layered->mostLayers, layered->item);
            AddGoal(layered->goalType, layered->goal, 0);
            return;
        }
        switch (mechanic) {
            case Mechanic::Colours:
                AddColourGoals(Between(1, 3));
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

    void Scatter(ItemType item, ColorType colour, int pairs) {
        for (const int cell : PickPairs(Middle(FreeCells(), 5), pairs)) {
            for (const int place : {cell, Twin(cell)}) {
                m_Stage.items[place] = item;
                m_Stage.colors[place] = colour;
                Take(place);
            }
        }
    }

    void PlaceFixedBlocks() {
        const int pairs = Scaled(Between(2, 4));
        const int row = Between(3, 5);
        for (const int cell : PickPairs(Rows(FreeCells(), row, row + 1), pairs))
            Lay(cell, {Fixed_Block, -1}, ItemType::None, ColorType::None);
    }

    /// A special piece or two waiting on the board, to show what the orders ask for.
    void PlaceGifts() {
        constexpr ItemType kGifts[] = {ItemType::Line_X, ItemType::Line_Y,    ItemType::Line_C,
                                       ItemType::Bomb,   ItemType::Butterfly, ItemType::Rainbow};
        const ItemType gift = kGifts[(m_Number / kSpecialOrderSpacing) % std::size(kGifts)];
        Scatter(gift, gift == ItemType::Rainbow ? ColorType::None : ColorType::Rnd, 1);
    }

    /// `forced` orders come round at fixed stages and always ask for two kinds, in turn along the route.
    void AddSpecialOrders(bool forced = false) {
        if (forced || Percent(70)) PlaceGifts();
        const int reach = std::clamp(4 + static_cast<int>(Depth() * 3 * std::size(kSpecialOrders)), 4,
                                     static_cast<int>(std::size(kSpecialOrders)));
        const int goals = forced ? 2 : Between(1, 2);
        for (int index = 0; index < goals; ++index) {
            // Stages take turns at the kinds within reach, so that each is asked for somewhere.
            const int order = (m_Number / kSpecialOrderSpacing + index * 5) % reach;
            const MissionKind kind = kSpecialOrders[order];
            // A pair that waits on the board is asked for once, since the bot hardly ever makes another.
            const bool waits = order >= kFirstHardPair;
            const int count = order < 3 ? Between(3, 6) : Between(1, 3);
            AddGoal(MissionType::OrderS, kind, waits ? 1 : Scaled(count));
            if (waits) PlacePair(kind);
        }
        // Nor is the stage won by that one swap.
        const bool onlyPairs = std::ranges::all_of(m_Stage.missionInfo, [](const MissionInfo& goal) {
            return std::ranges::find(kSpecialOrders + kFirstHardPair, std::end(kSpecialOrders), goal.kind) !=
                   std::end(kSpecialOrders);
        });
        if (onlyPairs) AddColourGoals(1);
    }

    /// The two pieces of a hard pair side by side on the middle column, ready to be swapped.
    void PlacePair(MissionKind kind) {
        const auto [first, second] = PiecesOf(kind);
        for (int y = 2; y < kSide - 3; ++y) {
            const int top = CellOf(kSide / 2, y), bottom = CellOf(kSide / 2, y + 1);
            if (!IsFree(top) || !IsFree(bottom)) continue;
            for (const auto& [cell, piece] : {std::pair{top, first}, std::pair{bottom, second}}) {
                m_Stage.items[cell] = piece;
                m_Stage.colors[cell] = piece == ItemType::Rainbow ? ColorType::None : ColorType::Rnd;
                Take(cell);
            }
            return;
        }
    }

    static std::pair<ItemType, ItemType> PiecesOf(MissionKind kind) {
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

    /// The columns in which something is dropped: the middle ones, every other one or all of them.
    Stage::SpawnLine SpawnColumns() {
        Stage::SpawnLine line{};
        const int pattern = Between(0, 2);
        for (int x = 0; x < kSide; ++x) {
            const int fromMiddle = std::abs(x - kSide / 2);
            line[x] = pattern == 0 ? fromMiddle <= 1 : pattern == 1 ? fromMiddle % 2 == 0 : fromMiddle <= 3;
        }
        return line;
    }

    void PlaceFood() {
        const CellSet floors = Floors(m_Shape) & m_Free & m_Outlet;
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            if (floors[cell]) {
                Layers(cell).push_back({FoodArrive, 1});
                Take(cell);
            }
        }
        if (m_Outlet.count() < Stage::kCellCount) {
            // Food comes in on the inlet's side of a warp.
            for (int x = 0; x < kSide; ++x) {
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
        const int first = m_Number / 3 % std::ssize(kFoods);
        for (int index = 0; index < kinds; ++index)
            AddGoal(MissionType::Food, kFoods[(first + index * 2) % 6], Scaled(Between(3, 5)));
        m_Stage.isFoodMission = true;
    }

    void PlaceSpawned(ItemType item, MissionKind kind) {
        Scatter(item, ColorType::None, Between(3, 7));
        Stage::SpawnLine& line = item == ItemType::Donut ? m_Stage.DonutSpawnLine : m_Stage.SpiralSpawnLine;
        line = SpawnColumns();
        int& most = item == ItemType::Donut ? m_Stage.Donut_MaxExist : m_Stage.Spiral_MaxExist;
        int& interval = item == ItemType::Donut ? m_Stage.Donut_Interval : m_Stage.Spiral_Interval;
        int& count = item == ItemType::Donut ? m_Stage.Donut_SpawnCnt : m_Stage.Spiral_SpawnCnt;
        most = Between(5, 8);
        interval = 1;
        count = Between(1, 2);
        AddGoal(MissionType::OrderN, kind, Scaled(Between(18, 32)));
    }

    void PlaceWarps() {
        // Four ways to wall a board, taken so that neighbours differ; the one that cuts it in halves comes no
        // nearer than five stages to another such.
        int kind = (m_Number + 2 * Between(0, 1)) % 4;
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
            m_Shape.reset(CellOf(x, kSide - 1));
            m_Free.reset(CellOf(x, kSide - 1));
        }
        m_Outlet.reset();
        m_Inlet.reset();
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            const bool left = cell % kSide < wall;
            if (cell % kSide == wall) continue;
            (left == leftFirst ? m_Inlet : m_Outlet).set(cell);
        }
        for (int pair = 1; pair < kSide / 2 + 1; ++pair) {
            const int inX = leftFirst ? pair - 1 : wall + pair;
            const int outX = leftFirst ? wall + pair : pair - 1;
            Layers(CellOf(inX, bottom)).push_back({Warp_In, 1, pair});
            Layers(CellOf(outX, top)).push_back({Warp_Out, 1, pair});
            Take(CellOf(inX, bottom));
            Take(CellOf(outX, top));
        }
        for (int x = 0; x < kSide; ++x)
            m_Stage.defaultSpawnLine[x] = m_Inlet[CellOf(x, kSide / 2)] || Percent(30);
        m_SpawnSet = true;
        for (int y = 0; y < top; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (m_Outlet[CellOf(x, y)]) m_Shape.reset(CellOf(x, y));
            }
        }
    }

    /// A wall across the board: the upper chamber drops its pieces through warps into the lower one, straight
    /// down or crossing over to the twin column.
    void PlaceWarpsAcross() {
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
            if (!everyColumn && std::abs(x - kSide / 2) % 2 == 1) continue;
            LayWarp(CellOf(x, wall - 1), CellOf(crossed ? kSide - 1 - x : x, wall + 1), pair);
        }
        m_Stage.defaultSpawnLine = Stage::Filled<kSide>(true);
        m_SpawnSet = true;
    }

    /// Lays a warp from `in` to `out`, both of them on the board, as the next pair.
    void LayWarp(int in, int out, int& pair) {
        ++pair;
        for (const int cell : {in, out}) {
            m_Shape.set(cell);
            Take(cell);
        }
        Layers(in).push_back({Warp_In, 1, pair});
        Layers(out).push_back({Warp_Out, 1, pair});
    }

    /// A shelf on either side, open in the middle: what lands on a shelf is warped under the other one.
    void PlaceWarpShelves() {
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

    /// An island of gaps in the middle: what lands on it comes out beneath it, crossed over to the other
    /// side.
    void PlaceWarpIsland() {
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

    void PlaceJam() {
        const int pairs = Scaled(Between(1, 3));
        for (const int cell : PickPairs(Middle(FreeCells(), 3), pairs))
            Lay(cell, {PanelType::Jam, -1}, ItemType::Normal, ColorType::Rnd);
        m_Stage.isJamMission = true;
        AddGoal(MissionType::Jam, MissionKind::Jam, 0);
    }

    void PlaceEmptyCreators() {
        // A shelf of fixed blocks with creators beneath it, so that the lower board fills from its middle.
        const int row = Between(3, 5);
        const int width = Between(1, 3);
        for (int x = 0; x < width; ++x) {
            const int cell = CellOf(x, row);
            const int below = CellOf(x, row + 1);
            if (!Playable(cell) || !IsFree(cell) || !IsFree(Twin(cell)) || !IsFree(below) ||
                !IsFree(Twin(below)))
                continue;
            Lay(cell, {Fixed_Block, -1}, ItemType::None, ColorType::None);
            for (const int place : {below, Twin(below)}) {
                m_Shape.reset(place);
                m_Layers[place] = {{Creator_Empty, -1}};
                Take(place);
            }
        }
        if (m_Stage.missionInfo.empty() && Percent(50)) AddColourGoals(2);
    }

    void TurnGravity() {
        m_Stage.isUseGravity = true;
        const DROP_DIR side = Percent(50) ? DROP_DIR::L : DROP_DIR::R;
        m_Stage.DropDirs.assign(Stage::kCellCount, {side});
    }

    void FunnelGravity() {
        // Pieces fall down the middle and spread sideways along three shelves.
        m_Stage.isUseGravity = true;
        m_Stage.DropDirs.assign(Stage::kCellCount, {DROP_DIR::U});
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
                m_Shape.set(cell, middle);
                if (!middle) m_Free.reset(cell);
            }
        }
    }

    void PlaceBelts() {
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
            if (std::ranges::any_of(cells, [&](int cell) { return !IsFree(cell) && Playable(cell); }))
                continue;
            const ConveyerBeltDir in = rows ? (forward ? ConveyerBeltDir::Left : ConveyerBeltDir::Right)
                                            : (forward ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom);
            const ConveyerBeltDir out = rows ? (forward ? ConveyerBeltDir::Right : ConveyerBeltDir::Left)
                                             : (forward ? ConveyerBeltDir::Bottom : ConveyerBeltDir::Top);
            for (int step = 0; step < kSide; ++step) {
                const ConveyerBeltType type = step == 0           ? ConveyerBeltType::Start
                                              : step == kSide - 1 ? ConveyerBeltType::End
                                                                  : ConveyerBeltType::Mid;
                const ConveyerBeltInfo info{type, in, out, cells.front()};
                m_Shape.set(cells[step]);
                Layers(cells[step]).push_back({ConveyerBelt, -1, 0, DataManager::Serialize(info)});
                Take(cells[step]);
            }
        }
    }

    void PlaceTimeBombs() {
        for (const int cell : PickPairs(Middle(FreeCells(), 4), Scaled(Between(2, 4)))) {
            for (const int place : {cell, Twin(cell)}) {
                m_Stage.items[place] = ItemType::TimeBomb;
                m_Stage.colors[place] = ColorType::Rnd;
                Take(place);
            }
        }
        m_Stage.TimeBomb_FirstCount = Between(14, 20);
        if (Percent(50)) {
            m_Stage.TimeBombSpawnLine = SpawnColumns();
            m_Stage.TimeBomb_MaxExist = Between(1, 2);
            m_Stage.TimeBomb_Interval = Between(2, 4);
            m_Stage.TimeBomb_SpawnCnt = 1;
        }
        m_Stage.isOrderSMission = true;
        AddGoal(MissionType::OrderS, MissionKind::TimeBomb, 0);
    }

    void PlaceBears() {
        const CellSet floors = Floors(m_Shape) & m_Free & m_Outlet;
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            if (floors[cell]) {
                Layers(cell).push_back({JellyBearStart, 1});
                Take(cell);
            }
        }
        Scatter(ItemType::JellyBear, ColorType::None, Between(1, 2));
        m_Stage.Bear_MaxExist = Between(3, 4);
        m_Stage.Bear_Interval = 1;
        m_Stage.isBearMission = true;
        AddGoal(MissionType::Bear, MissionKind::Bear, Scaled(Between(8, 14)));
    }

    void PlaceCrackers() {
        const int pairs = Scaled(Between(2, 4));
        for (const int cell : PickPairs(Middle(FreeCells(), 4), pairs))
            Lay(cell, {PanelType::Cracker, static_cast<int>(ColorType::Rnd)}, ItemType::None,
                ColorType::None);
        AddGoal(MissionType::OrderN, MissionKind::Cracker, 0);
    }

    void PlaceRings() {
        const int pairs = Scaled(Between(2, 4));
        for (const int cell : PickPairs(Middle(FreeCells(), 4), pairs))
            Lay(cell, {PanelType::Ring, static_cast<int>(AnyColour())}, ItemType::None, ColorType::None);
        if (Percent(50)) AddGoal(MissionType::OrderS, MissionKind::Line, Scaled(Between(3, 6)));
    }

    /// Whether a 2 x 2 block with its top left at (x, y) fits on free cells.
    bool FitsBlock(int x, int y, int width = 2, int height = 2) const {
        if (x < 0 || y < 0 || x + width > kSide || y + height > kSide) return false;
        for (int dy = 0; dy < height; ++dy) {
            for (int dx = 0; dx < width; ++dx) {
                const int cell = CellOf(x + dx, y + dy);
                if (!Playable(cell) || !IsFree(cell)) return false;
            }
        }
        return true;
    }

    /// Cakes and bauble trees: one in the middle rows on each side, or one on the middle line when it fits.
    void PlaceBlocks(PanelType anchor, int defence) {
        const int y = Between(2, 5);
        std::vector<int> lefts;
        const int x = Between(1, 2);
        if (FitsBlock(x, y) && FitsBlock(kSide - 2 - x, y)) lefts = {x, kSide - 2 - x};
        for (const int left : lefts) {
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
        if (lefts.empty() || m_Stage.missionInfo.empty()) AddColourGoals(Between(1, 2));
    }

    void PlaceIceCreamCreators() {
        Cover(SizedRegion(6, 14), IceCream_Block, 2, ItemType::None);
        for (const int cell : PickPairs(Rows(FreeCells(), 5, kSide - 1), 1))
            Lay(cell, {IceCream_Creator, -1}, ItemType::None, ColorType::None);
        m_Stage.IceCream_Interval = Between(1, 2);
        m_Stage.IceCreamCreator_Interval = Between(1, 3);
        AddGoal(MissionType::IceCream, MissionKind::IceCream, 0);
    }

    void PlaceMystery() {
        Scatter(ItemType::Mystery, ColorType::Rnd, Between(2, 3));
        m_Stage.MysterySpawnLine = SpawnColumns();
        m_Stage.Mystery_SettingType =
            Percent(60) ? MysterySettingType::Mystery_Easy : MysterySettingType::Mystery_Basic;
        m_Stage.Mystery_MaxExist = Between(3, 5);
        m_Stage.Mystery_Interval = 2;
        m_Stage.Mystery_SpawnCnt = 1;
    }

    void PlaceSteles() {
        constexpr SteleType kShapes[] = {SteleType::Stele_2X1, SteleType::Stele_1X2, SteleType::Stele_2X2,
                                         SteleType::Stele_3X2, SteleType::Stele_2X3};
        // A cover first, so that the steles lie hidden under it.
        const CellSet cover = Middle(FreeCells(), static_cast<float>(Between(3, 5)));
        const int thickness = std::clamp(Scaled(Between(1, 2)), 1, 3);
        const int steles = std::clamp(Scaled(2), 1, 3);
        int placed = 0;
        for (int attempt = 0; attempt < 12 && placed < steles; ++attempt) {
            const SteleType shape = m_Random.Pick(kShapes);
            const Footprint size = FootprintOf(shape);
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

    void PlaceBottles() {
        const CellSet low = Rows(FreeCells(), kSide - 3, kSide - 1);
        for (const int cell : PickPairs(low, Scaled(Between(2, 4))))
            Lay(cell, {Bottle_Cage, Between(2, 3 + static_cast<int>(Depth() * 3))}, ItemType::Normal,
                ColorType::Rnd);
        Scatter(ItemType::Key, ColorType::Rnd, 1);
        m_Stage.KeySpawnLine = SpawnColumns();
        m_Stage.Key_MaxExist = 2;
        m_Stage.Key_Interval = Between(2, 3);
        m_Stage.Key_SpawnCnt = 1;
        AddGoal(MissionType::OrderN, MissionKind::Bottle, 0);
    }

    void PlaceChameleons() {
        Scatter(ItemType::Chameleon, ColorType::Rnd, Between(2, 3));
        m_Stage.ChameleonSpawnLine = SpawnColumns();
        m_Stage.Chameleon_MaxExist = Between(4, 6);
        m_Stage.Chameleon_Interval = 1;
        m_Stage.Chameleon_SpawnCnt = 1;
    }

    void PlaceMixedCreators() {
        // Creators along the top edge, each dropping its own mixture.
        const PanelType left = kCreators[m_Number / 2 % std::size(kCreators)];
        const PanelType middle = m_Random.Pick(kCreators);
        std::vector<std::pair<int, PanelType>> creators{{1, left}, {kSide / 2, middle}};
        for (const auto& [x, type] : creators) {
            int top = -1;
            for (int y = 0; y < kSide && top < 0; ++y)
                top = Playable(CellOf(x, y)) ? y : -1;
            if (top < 0 || !IsFree(CellOf(x, top)) || !IsFree(Twin(CellOf(x, top)))) continue;
            Lay(CellOf(x, top), {type, -1}, ItemType::None, ColorType::None);
        }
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
            for (const int cell : PickPairs(Rows(FreeCells(), kSide - 2, kSide - 1), 2))
                Lay(cell, {Bottle_Cage, Between(2, 4)}, ItemType::Normal, ColorType::Rnd);
            AddGoal(MissionType::OrderN, MissionKind::Bottle, 0);
        }
        if (has({Creator_Food, Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Key_Food})) {
            m_Stage.food_MaxExist = 2;
            m_Stage.food_Interval = 1;
            m_Stage.food_SpawnCnt = 1;
            const CellSet floors = Floors(m_Shape) & m_Free;
            for (int cell = 0; cell < Stage::kCellCount; ++cell) {
                if (floors[cell]) {
                    Layers(cell).push_back({FoodArrive, 1});
                    Take(cell);
                }
            }
            m_Stage.isFoodMission = true;
            AddGoal(MissionType::Food, m_Random.Pick(kFoods), Scaled(Between(2, 4)));
        }
    }

    // Finishing.
    void Finish() {
        for (int cell = 0; cell < Stage::kCellCount; ++cell) {
            std::vector<PanelData>& layers = m_Stage.panels[cell].listinfo;
            if (!m_Shape[cell] && m_Layers[cell].empty()) {
                layers = {{Default_Empty, -1}};
                m_Stage.items[cell] = ItemType::None;
                m_Stage.colors[cell] = ColorType::None;
                continue;
            }
            if (m_Shape[cell]) layers.push_back({Default_Full, -1});
            layers.insert(layers.end(), m_Layers[cell].begin(), m_Layers[cell].end());
            if (!m_Shape[cell]) {
                m_Stage.items[cell] = ItemType::None;
                m_Stage.colors[cell] = ColorType::None;
            } else if (m_Stage.items[cell] == ItemType::Normal && m_Stage.colors[cell] == ColorType::None) {
                m_Stage.colors[cell] = ColorType::Rnd;
            }
        }
        if (!m_SpawnSet) m_Stage.defaultSpawnLine = Stage::Filled<kSide>(true);

        for (const MissionInfo& goal : m_Stage.missionInfo) {
            switch (goal.type) {
                case MissionType::OrderN: m_Stage.isOrderNMission = true; break;
                case MissionType::OrderS: m_Stage.isOrderSMission = true; break;
                case MissionType::Wafer: m_Stage.isWaferMission = true; break;
                case MissionType::Food: m_Stage.isFoodMission = true; break;
                case MissionType::Bear: m_Stage.isBearMission = true; break;
                case MissionType::IceCream: m_Stage.isIceCreamMission = true; break;
                case MissionType::Jam: m_Stage.isJamMission = true; break;
                case MissionType::Score: m_Stage.isScoreMission = true; break;
                case MissionType::Stele: break;
            }
        }
        m_Stage.missionType = m_Stage.missionInfo.front().type;
        m_Stage.limit_Move = 45;
    }

    std::string Theme() const {
        constexpr const char* kNames[] = {"colours",      "wafer",
                                          "fixed blocks", "special orders",
                                          "score",        "bread",
                                          "food",         "ice cage",
                                          "donuts",       "lolly cage",
                                          "warps",        "jam",
                                          "spirals",      "creators",
                                          "ice cream",    "gravity",
                                          "belts",        "time bombs",
                                          "bears",        "crackers",
                                          "cakes",        "ice-cream source",
                                          "mystery",      "steles",
                                          "bottles",      "chameleons",
                                          "item trees",   "magic colour",
                                          "owls",         "rings",
                                          "bauble trees", "mixed creators",
                                          "funnel",       "eaters"};
        std::string theme;
        for (const Mechanic mechanic : m_Mechanics)
            theme += (theme.empty() ? "" : " + ") + std::string(kNames[static_cast<int>(mechanic)]);
        return theme;
    }

    int m_Number;
    Random m_Random;  ///< Draws the board.
    Random m_Theme;   ///< Chooses the mechanics, so that a board drawn again keeps them.
    float m_Scale;
    Stage m_Stage;
    std::vector<Mechanic> m_Mechanics;
    ShapeKind m_ShapeKind = ShapeKind::Full;
    CellSet m_Shape;
    CellSet m_Free;
    /// Where a warp's pieces come from and go to; the whole board without warps.
    CellSet m_Inlet = ~CellSet{};
    CellSet m_Outlet = ~CellSet{};
    std::array<std::vector<PanelData>, Stage::kCellCount> m_Layers;
    bool m_SpawnSet = false;
    ShapeAvoid m_Avoid;
    bool m_Split = false;
};

}  // namespace

std::span<const Introduction> Introductions() {
    return kIntroductions;
}

bool IsHandMade(int stage) {
    if (stage <= kLastDrawnOpening) return true;
    return std::ranges::any_of(kIntroductions,
                               [&](const Introduction& intro) { return intro.stage == stage; });
}

WinRateBand BandOf(int stage) {
    if (stage <= 20) return {0.85f, 1};
    if (stage <= 100) return {0.55f, 0.95f};
    return {0.25f, 0.85f};
}

float TargetWinRate(int stage) {
    // A saw-tooth of five: easy, fair, harder, hard, and a breather. Each stays far enough inside its band
    // that the luck of the plays doesn't carry a stage out of it.
    constexpr float kEarly[] = {0.84f, 0.76f, 0.7f, 0.66f, 0.8f};
    constexpr float kLate[] = {0.7f, 0.56f, 0.46f, 0.38f, 0.66f};
    const int tooth = stage % 5;
    // Just after an introduction the mechanic is still new, so the stage is gentle.
    const bool afterIntroduction = std::ranges::any_of(kIntroductions, [&](const Introduction& intro) {
        return stage > intro.stage && stage <= intro.stage + 2;
    });
    if (stage > GameData::kRouteLength) return 0.5f;
    const float rate = stage <= 100 ? kEarly[tooth] : kLate[tooth];
    return afterIntroduction ? std::max(rate, stage <= 100 ? 0.82f : 0.7f) : rate;
}

Draft DesignStage(int number, std::uint64_t seed, float goalScale, ShapeAvoid avoid, bool plain,
                  std::uint64_t variant) {
    return Builder{number, seed, goalScale, variant}.Build(avoid, plain);
}

}  // namespace snackvolt
