/*
 * Rolls a random stage from a seed, starting from a plain board to which each feature adds itself
 * by its own chance. All the draws come from one generator in a fixed order, so adding, removing
 * or moving a roll changes the stage that a given seed yields. The steps build on one another
 * through the list of panels in each cell: holes replace that list, large panels need cells that
 * are still bare, and loose panels, warps and belts are laid on top. The goals come last and
 * depend on nothing that lies on the board.
 */
#include "trials/RandomStage.h"

#include <algorithm>
#include <span>

#include "core/DataManager.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/SteleType.h"
#include "engine/Random.h"
#include "match/pieces/ItemKind.h"

namespace snackvolt {
namespace {

using enum PanelType;

/// A panel that lies on one cell, and the highest defence that it is given.
struct LoosePanel {
    PanelType type;
    int mostDefence;
};

/// In the order in which a sensible stage stacks them.
constexpr LoosePanel kLoosePanels[] = {
    {Stele_Hide, 3},
    {Wafer_floor, 3},
    {Jam, 1},
    {MagicColor, 1},
    {Bread_Block, 5},
    {IceCream_Block, 3},
    {IceCream_Creator, 1},
    {Cracker, 7},
    {S_Tree, 5},
    {Ring, 7},
    {Fixed_Block, 1},
    {Lolly_Cage, 3},
    {Ice_Cage, 3},
    {Bottle_Cage, 3},
    {Creator_Empty, 1},
    {Creator_Food, 1},
    {Creator_Sprial, 1},
    {Creator_TimeBomb, 1},
    {Creator_Food_Sprial, 1},
    {Creator_Food_TimeBomb, 1},
    {Creator_Sprial_TimeBomb, 1},
    {Creator_Key, 1},
    {Creator_Key_Food, 1},
    {Creator_Key_TimeBomb, 1},
    {FoodArrive, 1},
    {JellyBearStart, 1},
};

constexpr ItemType kSpecialPieces[] = {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y,
                                       ItemType::Line_C,    ItemType::Bomb,   ItemType::Rainbow,
                                       ItemType::Ghost};

/// The last kind of each family of goals; a family begins where the one before it ends.
constexpr std::tuple<MissionKind, MissionType, bool Stage::*> kFamilies[] = {
    {MissionKind::S_Tree, MissionType::OrderN, &Stage::isOrderNMission},
    {MissionKind::TimeBomb, MissionType::OrderS, &Stage::isOrderSMission},
    {MissionKind::Wafer, MissionType::Wafer, &Stage::isWaferMission},
    {MissionKind::Hamburger, MissionType::Food, &Stage::isFoodMission},
    {MissionKind::Bear, MissionType::Bear, &Stage::isBearMission},
    {MissionKind::IceCream, MissionType::IceCream, &Stage::isIceCreamMission},
    {MissionKind::Jam, MissionType::Jam, &Stage::isJamMission},
    {MissionKind::Stele, MissionType::Stele, nullptr},
    {MissionKind::Score, MissionType::Score, &Stage::isScoreMission},
};

// RollFlow treats these lines alike. The default line isn't among them, for it is rolled
// separately at a lower chance.
constexpr Stage::SpawnLine Stage::*kSpawnLines[] = {
    &Stage::foodSpawnLine,    &Stage::SpiralSpawnLine,    &Stage::DonutSpawnLine, &Stage::TimeBombSpawnLine,
    &Stage::MysterySpawnLine, &Stage::ChameleonSpawnLine, &Stage::KeySpawnLine};

// RollFlow gives each of these 0 to 4 independently, so a MinExist may well come out above its
// MaxExist.
constexpr int Stage::*kSpawnNumbers[] = {&Stage::food_MaxExist,
                                         &Stage::food_Interval,
                                         &Stage::food_SpawnCnt,
                                         &Stage::Spiral_MinExist,
                                         &Stage::Spiral_MaxExist,
                                         &Stage::Spiral_Interval,
                                         &Stage::Spiral_SpawnCnt,
                                         &Stage::Donut_MinExist,
                                         &Stage::Donut_MaxExist,
                                         &Stage::Donut_Interval,
                                         &Stage::Donut_SpawnCnt,
                                         &Stage::TimeBomb_MinExist,
                                         &Stage::TimeBomb_MaxExist,
                                         &Stage::TimeBomb_Interval,
                                         &Stage::TimeBomb_SpawnCnt,
                                         &Stage::Mystery_MinExist,
                                         &Stage::Mystery_MaxExist,
                                         &Stage::Mystery_Interval,
                                         &Stage::Mystery_SpawnCnt,
                                         &Stage::Chameleon_MinExist,
                                         &Stage::Chameleon_MaxExist,
                                         &Stage::Chameleon_Interval,
                                         &Stage::Chameleon_SpawnCnt,
                                         &Stage::Key_MinExist,
                                         &Stage::Key_MaxExist,
                                         &Stage::Key_Interval,
                                         &Stage::Key_SpawnCnt,
                                         &Stage::Bear_MaxExist,
                                         &Stage::Bear_Interval,
                                         &Stage::IceCream_Interval,
                                         &Stage::IceCreamCreator_Interval};

/// The step to each side, in the order of ConveyerBeltDir.
constexpr int kBeltSteps[][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// Each of the four parts of a cake or a bauble tree starts with this defence.
constexpr int kCakeDefence = 3;

/// Builds one stage. Each feature comes with a chance of its own, so that some boards have a few and some
/// many.
class StageDice {
public:
    // The dice run on the first number drawn from the seed's generator, not on the seed itself, so
    // their rolls aren't the ones that a Random{seed} elsewhere would give.
    explicit StageDice(std::uint64_t seed) : m_Random(Random{seed}.Next()) {}

    // Call it once for each StageDice: it changes m_Stage in place, so a second call would pile
    // its panels onto those of the first.
    Stage Roll(StageMix mix) {
        RollColors();
        // Holes must come before all other panels, since making one throws away whatever its cell
        // already holds.
        if (Percent(50)) RollHoles();
        if (mix == StageMix::Specials) {
            // These are throws rather than pieces: some hit the same cell, so fewer than 15 to 70
            // cells may end up special.
            ScatterPieces(kSpecialPieces, Between(15, 70));
            RollLoosePanels(5);
        } else {
            // RollPlace refuses cells that carry anything, so loose panels laid earlier would
            // leave little room for the large ones.
            RollLargePanels();
            RollLoosePanels(Between(5, 40));
            RollPieces();
            RollFlow();
        }
        RollGoals();
        return m_Stage;
    }

private:
    // Range leaves out its upper end, so the draw is 0 to 99: a chance of 0 never passes and 100
    // always does.
    bool Percent(int chance) { return m_Random.Range(0, 100) < chance; }
    // Both ends are included: Between(1, 3) draws from 1, 2 and 3.
    int Between(int least, int most) { return m_Random.Range(least, most + 1); }
    int AnyCell() { return m_Random.Range(0, Stage::kCellCount); }
    // Draws by the underlying number, both ends included. The enum's values must run from first to
    // last without a gap, or the cast could yield a value that has no name.
    template <class Enum>
    Enum Any(Enum first, Enum last) {
        return static_cast<Enum>(Between(static_cast<int>(first), static_cast<int>(last)));
    }

    // The list runs from the bottom up, so push_back lays a panel over those already there.
    std::vector<PanelData>& Layers(int cell) { return m_Stage.panels[cell].listinfo; }
    bool Has(int cell, PanelType type) const { return m_Stage.panels[cell].Find(type) != nullptr; }

    void RollColors() {
        m_Stage.appearColor = {};
        // Filling from the front and then shuffling fixes how many colours appear while leaving
        // open which. A draw of 4 sets the first four flags, and the shuffle spreads them. Eight
        // stages in a hundred get only 1 to 3 colours.
        std::fill_n(m_Stage.appearColor.begin(), Percent(8) ? Between(1, 3) : Between(4, kColorCount), true);
        m_Random.Shuffle(m_Stage.appearColor);
        for (ColorType& color : m_Stage.colors) {
            // The other cells keep the Rnd of PlainStage. A piece that is scattered here later
            // replaces the fixed colour.
            if (Percent(3)) color = Any(ColorType::RED, ColorType::ORANGE);
        }
    }

    // Cells may be drawn twice, so the count is an upper limit. The assignment replaces the whole
    // list, and the hole is then the cell's only layer.
    void RollHoles() {
        for (int count = Between(1, 25); count > 0; --count)
            Layers(AnyCell()) = {{Default_Empty, -1}};
    }

    void RollLoosePanels(int chance) {
        for (const auto& [type, mostDefence] : kLoosePanels) {
            const bool isCreator = type <= Creator_Food && type >= Creator_Key_TimeBomb;
            // Halving rounds down: the chance of 5 in the Specials mix leaves 2 for a creator.
            if (!Percent(isCreator ? chance / 2 : chance)) continue;
            for (int count = Between(1, isCreator ? 3 : 14); count > 0; --count) {
                const int cell = AnyCell();
                // A cell takes each type once at most, and a repeated draw is dropped rather than
                // retried. This also keeps a stele's cell from getting a second cover.
                if (!Has(cell, type)) Layers(cell).push_back({type, Between(1, mostDefence)});
            }
        }
    }

    /// The cells of a place for something large, its anchor first; none when the place is taken.
    std::vector<int> RollPlace(Footprint size) {
        // Subtracting the size keeps the far edge on the board: something 2 wide starts at kSide -
        // 2 at the latest.
        const int left = Between(0, Stage::kSide - size.width);
        const int top = Between(0, Stage::kSide - size.height);
        std::vector<int> cells;
        // The parts go row by row. In a place 2 wide and 3 high, part 3 is at column 1 of row 1.
        for (int part = 0; part < size.width * size.height; ++part)
            cells.push_back(left + part % size.width + Stage::kSide * (top + part / size.width));
        // One layer means a bare cell, either floor or hole, so large panels may lie over holes. A
        // single cell with more than that rejects the whole place.
        if (std::ranges::any_of(cells, [this](int cell) { return Layers(cell).size() > 1; })) cells.clear();
        return cells;
    }

    void RollLargePanels() {
        for (int count = Percent(25) ? Between(1, 4) : 0; count > 0; --count) {
            const SteleType shape = Any(SteleType::Stele_2X1, SteleType::Stele_2X3);
            const std::vector<int> cells = RollPlace(FootprintOf(shape));
            // A taken place gives an empty list. The loop then does nothing, and front() is never
            // called on it.
            for (const int cell : cells) {
                // Each cell of a stele holds the shape where other panels have their defence, and
                // the index of the first cell, which ties the parts together.
                Layers(cell).push_back({Stele, static_cast<int>(shape), cells.front()});
                // A stele is found by breaking a cover, so the first cell always has one.
                if (cell == cells.front() || Percent(90)) Layers(cell).push_back({Stele_Hide, Between(1, 3)});
            }
        }
        for (const PanelType anchor : {Cake_A, BaubleTree_A}) {
            for (int count = Percent(25) ? Between(1, 3) : 0; count > 0; --count) {
                // The parts are numbered on from the anchor, so the three enum values after it
                // must be the top right, bottom left and bottom right parts, in that order.
                int part = static_cast<int>(anchor);
                for (const int cell : RollPlace({2, 2}))
                    Layers(cell).push_back({static_cast<PanelType>(part++), kCakeDefence});
            }
        }
    }

    // The result of Find is used unchecked, so the type must be one that ItemKind lists.
    ColorType ColorFor(ItemType type) const {
        return ItemKind::Find(type)->flags.Match ? ColorType::Rnd : ColorType::None;
    }

    // Sets the piece and its colour together, so that a matching piece has a colour and others
    // have none. A later throw on the same cell replaces both.
    void ScatterPieces(std::span<const ItemType> types, int count) {
        for (; count > 0; --count) {
            const int cell = AnyCell();
            m_Stage.items[cell] = m_Random.Pick(types);
            m_Stage.colors[cell] = ColorFor(m_Stage.items[cell]);
        }
    }

    void RollPieces() {
        const std::span<const ItemKind> kinds = ItemKind::All();
        for (const ItemKind& kind : kinds) {
            // The span covers the one type of this kind, so all of its throws place the same
            // piece.
            if (Percent(18)) ScatterPieces({&kind.type, 1}, Between(1, 6));
        }
        // Cells are emptied after the scattering, which could otherwise fill them again.
        for (int count = Percent(15) ? Between(1, 30) : 0; count > 0; --count)
            m_Stage.items[AnyCell()] = ItemType::None;
        for (int bauble = 0; bauble < Stage::kBaubleCount; ++bauble) {
            m_Stage.BaubleTreeItem[bauble] = m_Random.Pick(kinds).type;
            m_Stage.BaubleTreeItemColor[bauble] = ColorFor(m_Stage.BaubleTreeItem[bauble]);
        }
        m_Stage.TimeBomb_FirstCount = Between(3, 60);
        m_Stage.Mystery_SettingType =
            Any(MysterySettingType::Mystery_Basic, MysterySettingType::Mystery_Last_Test);
        m_Stage.S_Tree_SettingType = Any(S_TreeSettingType::Basic, S_TreeSettingType::Last_Test);
    }

    void RollFlow() {
        // Without this roll the default line keeps spawning everywhere, as PlainStage sets it.
        if (Percent(15)) RollLine(m_Stage.defaultSpawnLine);
        for (const auto line : kSpawnLines) {
            if (Percent(25)) RollLine(m_Stage.*line);
        }
        for (const auto number : kSpawnNumbers)
            m_Stage.*number = Between(0, 4);

        if (Percent(40)) RollGravity();
        // Both ends carry the pair's number, which is how they belong together. Counting down to 1
        // gives every pair a number of its own: three pairs are 3, 2 and 1.
        for (int pair = Percent(30) ? Between(1, 6) : 0; pair > 0; --pair) {
            for (const PanelType end : {Warp_In, Warp_Out})
                Layers(AnyCell()).push_back({end, 1, pair});
        }
        for (int count = Percent(30) ? Between(1, 3) : 0; count > 0; --count)
            RollBelt();
        // This has to follow the warps and belts, so that they are shuffled along with the other
        // layers.
        if (Percent(10)) {
            // But for the steles, whose covers must lie over them.
            for (Pannels& cell : m_Stage.panels) {
                if (cell.Find(Stele) == nullptr) m_Random.Shuffle(cell.listinfo);
            }
        }
    }

    void RollLine(Stage::SpawnLine& line) {
        for (bool& spawns : line)
            spawns = Percent(60);
    }

    /// One direction for the board, others for some rectangles, and a few cells with several.
    void RollGravity() {
        m_Stage.isUseGravity = true;
        // Every cell needs an entry of its own before the loops below index into the list.
        m_Stage.DropDirs.assign(Stage::kCellCount, {Any(DROP_DIR::U, DROP_DIR::R)});
        for (int count = Between(0, 5); count > 0; --count) {
            const DROP_DIR dir = Any(DROP_DIR::U, DROP_DIR::R);
            const int first = AnyCell();
            const int last = Between(first, Stage::kCellCount - 1);
            // The two cells are corners, and either may be the left one. The braces make minmax
            // return values; without them it would return references to temporaries that are gone.
            // With a side of 9, cells 12 and 32 give columns 3 to 5 in rows 1 to 3.
            const auto [left, right] = std::minmax({first % Stage::kSide, last % Stage::kSide});
            for (int cell = first; cell <= last; ++cell) {
                if (cell % Stage::kSide >= left && cell % Stage::kSide <= right)
                    m_Stage.DropDirs[cell] = {dir};
            }
        }
        // Extra directions are added after the rectangles, which replace a cell's list and would
        // wipe them out.
        for (int count = Percent(40) ? Between(1, 12) : 0; count > 0; --count)
            m_Stage.DropDirs[AnyCell()].push_back(Any(DROP_DIR::U, DROP_DIR::List));
    }

    /// A walk that ends where it meets the edge or a belt.
    void RollBelt() {
        std::vector<int> cells{AnyCell()};
        std::vector<int> exits;
        if (Has(cells.front(), ConveyerBelt)) return;

        for (int side = Between(0, 3), length = Between(2, 16); std::ssize(cells) < length;) {
            // Adding 1 or 3 modulo 4 is a quarter turn one way or the other. The walk never turns
            // straight back: from side 0 it goes on to 0, 1 or 3.
            if (Percent(30)) side = (side + (Percent(50) ? 1 : 3)) % 4;
            const int x = cells.back() % Stage::kSide + kBeltSteps[side][0];
            const int y = cells.back() / Stage::kSide + kBeltSteps[side][1];
            const int next = x + Stage::kSide * y;
            // This check must come before next is used as an index. Stepping left from column 0
            // would otherwise land at the end of the row above.
            if (std::min(x, y) < 0 || std::max(x, y) >= Stage::kSide) break;
            // The walk's own cells are searched separately, because their panels are only laid
            // once the walk is over.
            if (Has(next, ConveyerBelt) || std::ranges::count(cells, next) > 0) break;
            cells.push_back(next);
            exits.push_back(side);
        }
        // A walk that is stuck on its first cell lays no belt, so there are at least two cells
        // below and the start is never also the end.
        if (exits.empty()) return;

        // There is one exit fewer than cells, so the last cell goes on in the direction in which
        // it was reached.
        exits.push_back(exits.back());
        for (std::size_t step = 0; step < cells.size(); ++step) {
            const ConveyerBeltType type = step == 0                  ? ConveyerBeltType::Start
                                          : step + 1 == cells.size() ? ConveyerBeltType::End
                                                                     : ConveyerBeltType::Mid;
            // A cell is entered on the side opposite to the previous cell's exit: leaving by side
            // 2 means entering by (2 + 2) % 4 = 0. The first cell has none before it and runs
            // straight through.
            const int entry = (exits[step == 0 ? 0 : step - 1] + 2) % 4;
            const ConveyerBeltInfo belt{type, static_cast<ConveyerBeltDir>(entry),
                                        static_cast<ConveyerBeltDir>(exits[step]), cells.front()};
            // The direction data travels as serialised text, and all cells of a belt name its
            // first cell.
            Layers(cells[step]).push_back({ConveyerBelt, -1, 0, DataManager::Serialize(belt)});
        }
    }

    void RollGoals() {
        m_Stage.limit_Move = Between(5, 30);
        // PlainStage comes with a score goal, so its flag and its entry are cleared before new
        // goals are added.
        m_Stage.isScoreMission = false;
        m_Stage.missionInfo.clear();
        for (int count = Between(1, 3); count > 0; --count) {
            // Half of the goals are colours, so that many stages are won and reach their bonus time.
            const MissionKind kind =
                Any(MissionKind::Red, Percent(50) ? MissionKind::Orange : MissionKind::Score);
            // Finds the first family whose last kind isn't below this one. That needs kFamilies
            // sorted by kind with Score at the end, so that the search always finds something to
            // dereference.
            const auto& [last, type, flag] = *std::ranges::find_if(
                kFamilies, [kind](const auto& family) { return kind <= std::get<MissionKind>(family); });
            if (flag != nullptr) m_Stage.*flag = true;
            // With several goals, the type of the last one stays.
            m_Stage.missionType = type;
            m_Stage.missionInfo.push_back(
                {type, kind, Between(1, 30) * (kind == MissionKind::Score ? 1000 : 1)});
        }
    }

    Random m_Random;
    // Starting from the plain board gives a set value to things that no roll touches, such as the
    // star scores.
    Stage m_Stage = PlainStage();
};

}  // namespace

Stage PlainStage() {
    Stage stage;
    // One layer in each cell is what RollPlace takes for bare.
    stage.panels.fill({{{Default_Full, -1}}});
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    stage.appearColor = {true, true, true, true, true, false};
    stage.limit_Move = 20;
    stage.scoreStar1 = 5'000;
    stage.scoreStar2 = 15'000;
    stage.scoreStar3 = 30'000;
    stage.missionType = MissionType::Score;
    stage.isScoreMission = true;
    stage.missionInfo = {{MissionType::Score, MissionKind::Score, 9'999'999}};
    return stage;
}

Stage RandomStage(std::uint64_t seed, StageMix mix) {
    return StageDice{seed}.Roll(mix);
}

}  // namespace snackvolt
