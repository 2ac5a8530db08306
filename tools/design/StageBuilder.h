#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/stage/Stage.h"
#include "design/Shape.h"
#include "design/StageMaker.h"
#include "engine/Random.h"

namespace snackvolt {

/// Builds one stage: an outline, then what flows, then large blockers, layers and pieces, then the goals.
class StageBuilder {
public:
    static constexpr int kSide = Stage::kSide;
    /// Past the first hundred stages, every so many also order special pieces.
    static constexpr int kSpecialOrderSpacing = 6;

    StageBuilder(int number, std::uint64_t seed, float goalScale, std::uint64_t variant);

    Draft Build(const ShapeAvoid& avoid, Plainness plain);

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
    void Lay(int cell, const PanelData& layer, ItemType item, ColorType colour);
    void LayOne(int cell, const PanelData& layer, ItemType item, ColorType colour);
    /// Up to `pairs` cells of the left half of `region` that are still free, with their twins.
    std::vector<int> PickPairs(const CellSet& region, int pairs);
    CellSet FreeCells() const { return m_Free & m_Shape; }
    /// One of a few regions of the board that a layer can cover, so that layers form figures.
    CellSet Region();
    /// Covers a region with layers that grow thicker towards the middle, or are all alike.
    void Cover(const CellSet& region, PanelType type, int most, ItemType item);
    /// A region of about `least` to `most` cells: regions that are too small or too large are drawn again.
    CellSet SizedRegion(int least, int most);

    // Choosing.
    /// Every mechanic that the route has brought in before this stage, colours first.
    std::vector<Mechanic> Known() const;
    /// The mechanic whose turn in the route's rotation this stage is; nothing among the opening stages.
    std::optional<Mechanic> InTurn() const;
    static bool Clashes(Mechanic mechanic, const std::vector<Mechanic>& chosen);
    void ChooseMechanics();
    /// A known mechanic that goes with those chosen, the recent ones likelier.
    Mechanic PickKnown(const std::vector<Mechanic>& known, const std::vector<Mechanic>& chosen);
    /// Whether nothing that the mechanics lay would show on the board, so that its outline must.
    bool IsBare() const;
    /// Whether nothing but plain pieces stands on the board so far.
    bool ShowsNothing() const;
    void ChooseShape(ShapeKind avoid);
    void ChooseColours();
    ColorType AnyColour();

    // Goals.
    void AddGoal(MissionType type, MissionKind kind, int count);
    void AddColourGoals(int count);

    // Mechanics.
    void Apply(Mechanic mechanic);
    void Scatter(ItemType item, ColorType colour, int pairs);
    void PlaceFixedBlocks();
    /// A special piece or two waiting on the board, to show what the orders ask for.
    void PlaceGifts();
    /// `forced` orders come round at fixed stages and always ask for two kinds, in turn along the route.
    void AddSpecialOrders(bool forced = false);
    /// The two pieces of a hard pair side by side on the middle column, ready to be swapped.
    /// Whether there was room for the pair to wait.
    bool PlacePair(MissionKind kind);
    void PlaceSpecial(int cell, ItemType piece);
    bool GoalsFull() const;
    /// The two halves of a pair apart, for the player to bring together.
    void PlaceHalves(MissionKind kind);
    /// Whether a special piece stands beside the cell, which a pair placed there would set off.
    bool NextToSpecial(int cell) const;
    /// Whether the stage's turn has come for an order of special pieces on top of its goals.
    bool OrdersDue() const;
    /// Whether the stage is the hardest of its stretch, which asks for the hard pairs.
    bool IsHardStage() const;
    static std::pair<ItemType, ItemType> PiecesOf(MissionKind kind);
    /// The columns in which something is dropped: the middle ones, every other one or all of them.
    Stage::SpawnLine SpawnColumns();
    /// Lays the layer on the lowest cell of each column, where it is free and pieces may leave from it.
    void LayOnFloors(const PanelData& layer);
    void PlaceFood();
    void PlaceSpawned(ItemType item, MissionKind kind);
    void PlaceWarps();
    /// A wall across the board: the upper chamber drops its pieces through warps into the lower one, straight
    /// down or crossing over to the twin column.
    void PlaceWarpsAcross();
    /// Lays a warp from `in` to `out`, both of them on the board, as the next pair.
    void LayWarp(int in, int out, int& pair);
    /// A shelf on either side, open in the middle: what lands on a shelf is warped under the other one.
    void PlaceWarpShelves();
    /// An island of gaps in the middle: what lands on it comes out beneath it, crossed over to the other
    /// side.
    void PlaceWarpIsland();
    void PlaceJam();
    void PlaceEmptyCreators();
    void TurnGravity();
    void FunnelGravity();
    void PlaceBelts();
    void PlaceTimeBombs();
    void PlaceBears();
    void PlaceCrackers();
    void PlaceRings();
    /// Whether a 2 x 2 block with its top left at (x, y) fits on free cells.
    bool FitsBlock(int x, int y, int width = 2, int height = 2) const;
    /// Cakes and bauble trees: one in the middle rows on each side, or one on the middle line when it fits.
    void PlaceBlocks(PanelType anchor, int defence);
    void PlaceIceCreamCreators();
    void PlaceMystery();
    void PlaceSteles();
    void PlaceBottles();
    void PlaceChameleons();
    void PlaceMixedCreators();

    // Finishing.
    /// The share of the playable cells that something covers or stands on.
    float Occupied() const;
    /// Fills a later board with figures of layers until its share reaches the route's aim for it.
    void Crowd();
    void Finish();
    /// Drops the goals that the start or a lucky first cascade would meet, and tops up too small an ask.
    void SettleGoals();
    /// Sets the goal families' flags and the family that the goal preview announces.
    void SetFamilies();
    std::string Theme() const;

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
    bool m_PairWaits = false;  ///< A special pair stands on the board, ready to be swapped.
};
}  // namespace snackvolt
