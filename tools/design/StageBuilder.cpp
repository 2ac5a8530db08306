#include "design/StageBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/SteleType.h"
#include "design/StageFigures.h"

namespace snackvolt {
namespace {

using enum PanelType;

/// How many stages after its introduction a mechanic stays the likeliest theme.
constexpr int kFreshStages = 10;
constexpr int kMostGoals = 3;
/// Past this stage, every sixth stage also orders special pieces.
constexpr int kSpecialOrdersFrom = 100;
/// Stages that aim below this share of wins are the hardest of their stretch.
constexpr float kHardStageAim = 0.45f;
/// From this stretch of the goals on, a stage gets a further goal, and six colours.
constexpr float kExtraGoalScale = 1.7f;
constexpr float kSixColourScale = 2.4f;
/// A stage whose goals ask for fewer pieces than this gets an order of colours on top.
constexpr int kLeastAsk = 12;
/// The fewest playable cells of a generated board, and the most of one that shows no mechanic.
constexpr int kFewestCells = 50;
constexpr int kMostBareCells = 69;
constexpr int kCellsThatFlowsTake = 12;

/// Mechanics that decide how pieces move. A stage has one at most.
constexpr bool ChangesFlow(Mechanic mechanic) {
    return mechanic == Mechanic::Warp || mechanic == Mechanic::Belt || mechanic == Mechanic::Gravity ||
           mechanic == Mechanic::Funnel;
}

/// Mechanics that need the bottom row for themselves.
constexpr bool NeedsFloors(Mechanic mechanic) {
    return mechanic == Mechanic::Food || mechanic == Mechanic::Bear;
}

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

}  // namespace

StageBuilder::StageBuilder(int number, std::uint64_t seed, float goalScale, std::uint64_t variant)
    : m_Number(RouteNumber(number)),
      m_Random(Mix(seed, number) + variant * 0xD1B54A32D192ED03ull),
      m_Theme(Mix(seed, number) ^ 0x5851F42D4C957F2Dull),
      m_Scale(goalScale) {
    m_Random.Next();
}

Draft StageBuilder::Build(const ShapeAvoid& avoid, Plainness plain) {
    m_Avoid = avoid;
    if (plain != Plainness::None) {
        // The stage's turn in the rotation stays, alone, unless it changes how pieces flow.
        const std::optional<Mechanic> turn = InTurn();
        const bool keepsTurn = plain == Plainness::TurnOnly && turn && !ChangesFlow(*turn);
        m_Mechanics = {keepsTurn ? *turn : Mechanic::Colours};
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
    // Now and then an order of special pieces comes on top, so that every kind is asked for somewhere; the
    // plainest board, the last resort of a stage that nothing else fits, goes without, and so does a score,
    // which stands alone.
    const bool scoreGoal =
        std::ranges::count(m_Stage.missionInfo, MissionType::Score, &MissionInfo::type) > 0;
    if (OrdersDue() && plain != Plainness::Colours && !scoreGoal && m_Stage.missionInfo.size() < 3)
        AddSpecialOrders(/*forced=*/true);
    // A board that is too easy for its mechanics gets an order of colours on top.
    if (m_Scale >= kExtraGoalScale && m_Stage.missionInfo.size() < 3) AddColourGoals(1);
    // Where the mechanics found no room, a roomy board would be bare: it gets a row of fixed blocks.
    if (ShowsNothing() && static_cast<int>(m_Shape.count()) > kMostBareCells) PlaceFixedBlocks();
    if (plain == Plainness::None) Crowd();
    Finish();
    SettleGoals();
    return {m_Stage, m_ShapeKind, m_Split, Theme()};
}

bool StageBuilder::IsHardStage() const {
    return TargetWinRate(m_Number) < kHardStageAim;
}

bool StageBuilder::OrdersDue() const {
    return m_Number > kSpecialOrdersFrom && (m_Number % kSpecialOrderSpacing == 3 || IsHardStage());
}

void StageBuilder::Lay(int cell, const PanelData& layer, ItemType item, ColorType colour) {
    LayOne(cell, layer, item, colour);
    if (Twin(cell) != cell) LayOne(Twin(cell), layer, item, colour);
}

void StageBuilder::LayOne(int cell, const PanelData& layer, ItemType item, ColorType colour) {
    Layers(cell).push_back(layer);
    m_Stage.items[cell] = item;
    m_Stage.colors[cell] = colour;
    Take(cell);
}

std::vector<int> StageBuilder::PickPairs(const CellSet& region, int pairs) {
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

CellSet StageBuilder::Region() {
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

void StageBuilder::Cover(const CellSet& region, PanelType type, int most, ItemType item) {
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

CellSet StageBuilder::SizedRegion(int least, int most) {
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

std::vector<Mechanic> StageBuilder::Known() const {
    std::vector<Mechanic> known{Mechanic::Colours};
    for (const auto& [mechanic, stage] : Introductions()) {
        if (stage >= m_Number) break;
        known.push_back(mechanic);
    }
    return known;
}

std::optional<Mechanic> StageBuilder::InTurn() const {
    // Every mechanic that the route has brought in comes round in turn, so that none drops out for good.
    const std::vector<Mechanic> known = Known();
    if (known.size() < 2 || m_Number <= kLastDrawnOpening) return std::nullopt;
    return known[1 + m_Number % (known.size() - 1)];
}

bool StageBuilder::Clashes(Mechanic mechanic, const std::vector<Mechanic>& chosen) {
    return std::ranges::any_of(chosen, [&](Mechanic other) {
        return other == mechanic || (ChangesFlow(other) && ChangesFlow(mechanic)) ||
               (NeedsFloors(other) && NeedsFloors(mechanic)) ||
               (NeedsFloors(other) && mechanic == Mechanic::Gravity) ||
               (other == Mechanic::Gravity && NeedsFloors(mechanic)) ||
               (other == Mechanic::Score || mechanic == Mechanic::Score);
    });
}

void StageBuilder::ChooseMechanics() {
    const std::vector<Mechanic> known = Known();
    Mechanic fresh = Mechanic::Colours;
    for (const auto& [mechanic, stage] : Introductions()) {
        if (stage < m_Number && m_Number - stage <= kFreshStages) fresh = mechanic;
    }
    const std::optional<Mechanic> turn = InTurn();
    if (turn) m_Mechanics.push_back(*turn);
    if (fresh != Mechanic::Colours && ThemePercent(45) && !Clashes(fresh, m_Mechanics))
        m_Mechanics.push_back(fresh);
    if (m_Mechanics.empty()) m_Mechanics.push_back(PickKnown(known, {}));
    // Later boards carry several mechanics at once.
    const int most = m_Number > 250 ? 3 : 2;
    const int moreChance = 20 + static_cast<int>(Depth() * 55);
    while (std::ssize(m_Mechanics) < most && known.size() > 2 && ThemePercent(moreChance)) {
        const Mechanic more = PickKnown(known, m_Mechanics);
        if (more == Mechanic::Colours) break;
        m_Mechanics.push_back(more);
    }
    // What flows goes first, since it changes the outline that the others are laid on.
    std::ranges::stable_partition(m_Mechanics, ChangesFlow);
}

Mechanic StageBuilder::PickKnown(const std::vector<Mechanic>& known, const std::vector<Mechanic>& chosen) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Squaring leans towards the end of the list, where the recent mechanics are.
        const float lean = 1.0f - m_Theme.Value() * m_Theme.Value();
        const Mechanic mechanic =
            known[std::min(known.size() - 1, static_cast<std::size_t>(lean * known.size()))];
        if (!Clashes(mechanic, chosen)) return mechanic;
    }
    return Mechanic::Colours;
}

bool StageBuilder::IsBare() const {
    return std::ranges::all_of(m_Mechanics, [](Mechanic mechanic) {
        return mechanic == Mechanic::Colours || mechanic == Mechanic::Score ||
               mechanic == Mechanic::SpecialOrder || mechanic == Mechanic::Gravity;
    });
}

bool StageBuilder::ShowsNothing() const {
    return std::ranges::all_of(m_Layers, [](const auto& layers) { return layers.empty(); }) &&
           std::ranges::all_of(m_Stage.items, [](ItemType item) {
               return item == ItemType::Normal || item == ItemType::None;
           });
}

void StageBuilder::ChooseShape(ShapeKind avoid) {
    const bool bare = IsBare();
    // Walls of warps, a funnel's shoulders and creators' shelves take cells from the outline later.
    const bool cutsCells = std::ranges::any_of(m_Mechanics, [](Mechanic mechanic) {
        return mechanic == Mechanic::Warp || mechanic == Mechanic::Funnel || mechanic == Mechanic::Creators;
    });
    const int fewest = kFewestCells + (cutsCells ? kCellsThatFlowsTake : 0);
    const auto fits = [&] {
        const int cells = static_cast<int>(m_Shape.count());
        return cells >= fewest && (!bare || cells <= kMostBareCells);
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

void StageBuilder::ChooseColours() {
    int colours = 5;
    if (m_Number < 60 && Percent(40)) colours = 4;
    if ((m_Number > 150 && Percent(12)) || m_Scale >= kSixColourScale) colours = 6;
    std::array<int, kColorCount> order{0, 1, 2, 3, 4, 5};
    m_Random.Shuffle(order);
    for (int index = 0; index < colours; ++index)
        m_Stage.appearColor[order[index]] = true;
}

ColorType StageBuilder::AnyColour() {
    std::vector<ColorType> colours;
    for (int index = 0; index < kColorCount; ++index) {
        if (m_Stage.appearColor[index]) colours.push_back(static_cast<ColorType>(index + 1));
    }
    return m_Random.Pick(colours);
}

bool StageBuilder::GoalsFull() const {
    // The goal bar has four places, and steles take one of their own.
    return std::ssize(m_Stage.missionInfo) >= kMostGoals;
}

void StageBuilder::AddGoal(MissionType type, MissionKind kind, int count) {
    if (GoalsFull()) return;
    for (const MissionInfo& goal : m_Stage.missionInfo) {
        if (goal.kind == kind) return;
    }
    m_Stage.missionInfo.push_back({type, kind, count});
}

void StageBuilder::AddColourGoals(int count) {
    std::vector<MissionKind> kinds;
    for (int index = 0; index < kColorCount; ++index) {
        if (m_Stage.appearColor[index]) kinds.push_back(static_cast<MissionKind>(index + 1));
    }
    m_Random.Shuffle(kinds);
    const int base = (count == 1 ? 40 : count == 2 ? 30 : 24) + static_cast<int>(Depth() * 15);
    for (int index = 0; index < count && index < std::ssize(kinds); ++index)
        AddGoal(MissionType::OrderN, kinds[index], Scaled(base));
}

void StageBuilder::Finish() {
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
    m_Stage.limit_Move = 45;
}

float StageBuilder::Occupied() const {
    int occupied = 0;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const ItemType item = m_Stage.items[cell];
        occupied +=
            m_Shape[cell] && (!m_Layers[cell].empty() || (item != ItemType::Normal && item != ItemType::None))
                ? 1
                : 0;
    }
    return static_cast<float>(occupied) / static_cast<float>(std::max<std::size_t>(1, m_Shape.count()));
}

void StageBuilder::SettleGoals() {
    // A goal that the board already meets, or that a lucky first cascade could, is dropped. The game counts
    // a family's goals on the board only when the family is set. A score goal is set by the tuner.
    SetFamilies();
    const std::vector<MissionInfo> started = StartingGoals(m_Stage);
    std::erase_if(m_Stage.missionInfo, [&](const MissionInfo& goal) {
        const auto found = std::ranges::find(started, goal.kind, &MissionInfo::kind);
        return goal.type != MissionType::Score && found != started.end() && found->count < LeastCount(*found);
    });
    // Too small an ask for any move limit gets colours on top.
    if (m_Stage.missionInfo.empty() || AskOf(m_Stage) < kLeastAsk)
        AddColourGoals(m_Stage.missionInfo.size() < 2 ? 2 : 1);
    SetFamilies();
}

void StageBuilder::SetFamilies() {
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
    if (!m_Stage.missionInfo.empty()) m_Stage.missionType = m_Stage.missionInfo.front().type;
}

std::string StageBuilder::Theme() const {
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

}  // namespace snackvolt
