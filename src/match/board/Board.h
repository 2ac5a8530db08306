#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "engine/GameObject.h"
#include "engine/SceneStatic.h"
#include "match/board/BoardList.h"
#include "match/board/Point.h"
#include "match/board/SqrDir.h"
#include "match/panels/Panel.h"
#include "match/pieces/Item.h"

namespace snackvolt {

class GravityDisplayer;
class MatchManager;

/// One of the 81 cells: at most one piece, a floor tile, and a stack of panels that cover, hold or block the
/// piece. The MatchManager makes the cells once and lays each stage out on them, so a Board* lasts as long as
/// the scene. Off the grid a neighbour is null.
///
/// The code is split by topic: Board.cpp (place and neighbours), BoardPanels.cpp, BoardPieces.cpp,
/// BoardMatch.cpp, BoardDrop.cpp, BoardSpawn.cpp, BoardBrust.cpp and BoardMystery.cpp.
class Board final : public Component {
public:
    Board(MatchManager& match, int x, int y);

    // ---- What the whole board shares. Emptied at every stage start. ----

    static inline SceneStatic<BoardList> m_ListMagicColorBoard;
    /// A cage takes itself out when its last key is on the way.
    static inline SceneStatic<PanelList> m_ListBottlePanel;
    static inline SceneStatic<PanelList> m_ListRingPanel;
    // The markers, in cell order. They are children of their cell, but not on its stack.
    static inline SceneStatic<PanelList> m_ListWarpPanel;
    static inline SceneStatic<PanelList> m_ListFoodArvPanel;
    static inline SceneStatic<PanelList> m_ListBearStartPanel;
    static inline SceneStatic<PanelList> m_ListConveyerBeltPanel;
    /// The number of warp entrances, which is how often a piece may warp in one cascade.
    static inline SceneStatic<int> m_WarpCount;
    /// The colours that the tutorial has queued for the next pieces from the top.
    static inline SceneStatic<bool> isTutorialSeed;
    static inline SceneStatic<std::vector<ColorType>> List_Seed;

    static void AddMgrVarClear();
    static void SpecialPanelDestory();

    // ---- Place and neighbours ----

    const int X;
    const int Y;
    const int Index;

    /// Learns its neighbours, once every cell exists.
    void LinkNeighbours();
    /// Empties the cell and takes its drop directions from `stage`, which must last while it is played.
    void Init(const Stage& stage);

    /// In the world.
    Vec3 GetBoardPos() const { return Object().Position(); }
    /// In the game field, which is also the parent of the pieces.
    Vec3 GetLocalPos() const { return Object().localPosition; }

    Board* Neighbour(SQR_DIR dir) const { return m_Neighbours[static_cast<int>(dir)]; }
    Board* Neighbour(DROP_DIR dir) const;
    Board* Top() const { return Neighbour(SQR_DIR::TOP); }
    Board* Bottom() const { return Neighbour(SQR_DIR::BOTTOM); }
    Board* Left() const { return Neighbour(SQR_DIR::LEFT); }
    Board* Right() const { return Neighbour(SQR_DIR::RIGHT); }
    Board* TopLeft() const { return Neighbour(SQR_DIR::TOPLEFT); }
    Board* TopRight() const { return Neighbour(SQR_DIR::TOPRIGHT); }
    Board* BottomLeft() const { return Neighbour(SQR_DIR::BOTTOMLEFT); }
    Board* BottomRight() const { return Neighbour(SQR_DIR::BOTTOMRIGHT); }
    /// The four sides in the order in which gravity is traced: right comes before left.
    std::array<Board*, 4> GravityNeighbours() const { return {Top(), Bottom(), Right(), Left()}; }

    /// This cell and those beyond it up to the edge; at most `rimit` cells when that is above 0.
    BoardList GetBoardDir(SQR_DIR dir, int rimit = 0);
    /// The square that reaches `range` cells out from this one, or just its outline, row by row.
    BoardList GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the 2 x 2 block whose top left cell this is.
    BoardList GetBoardAround2X2(int range, bool onlyboundary) const;

    // ---- Contents ----

    /// Null or active: a piece that goes back to the pool leaves its cell by itself.
    Item* m_Item = nullptr;
    /// The piece that the belt has lifted off this cell for its move.
    Item* CoveyerItem = nullptr;
    /// The floor tile, which is not on the stack.
    Panel* m_DefaultPanel = nullptr;
    Panel* m_FoodArrive = nullptr;
    GravityDisplayer* m_GravityDisplayer = nullptr;

    bool m_IsWarpInBoard = false;
    bool m_IsWarpOutBoard = false;
    Board* m_WarpOutBoard = nullptr;  ///< The exit that this entrance leads to.
    Board* m_WarpInBoard = nullptr;   ///< The entrance that leads to this exit.
    bool m_IsConveyerBeltBoard = false;
    bool m_IsCreatorEmpty = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;

    /// Puts a new piece in the cell. One that was there goes without counting for a goal, even in mid-burst.
    /// `falling` has it grow in one pitch towards the source; `score` pays its CreateScore; `copy` tells it
    /// to keep `val`. ItemType::None changes nothing and gives null.
    Item* GenItem(ItemType type, ColorType color, int val = 0, bool falling = false, bool score = false,
                  bool copy = false);
    /// The same for a piece that stands in for another, as at the far end of a warp or a belt.
    Item* GenCopy(const Item& original);
    /// A piece for show: it lies over this cell but isn't in it. The caller ends it with Item::Destroy.
    Item* CreateItem(ItemType type, ColorType color, int val = 0, bool copy = false);
    /// Removes the piece without counting it for a goal, and calls off its fall or burst.
    void ItemDestroy();
    /// Both cells must hold a piece. Neither is moved on screen.
    void ExchangeItem(Board& other);
    /// Draws only what is inside this cell of a piece that slides through a warp or a belt's end, until
    /// Unclip or the pool.
    void Clip(Item& piece);
    void Unclip(Item& piece);

    /// The stack, bottom first.
    const PanelList& Panels() const { return m_ListPanel; }
    /// The lowest panel of that type on the stack, or null.
    Panel* GetPanel(PanelType type) const;
    template <class T>
    T* GetPanel() const;
    Panel* GetConveyerBeltPanel() const;

    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    /// Puts a panel on top of the stack. The cells of a bauble tree or stele share their anchor's panel.
    Panel* GenPanel(PanelType type, int def, int val = 0, const std::string& addInfo = {});
    /// A warp, food arrival, bear start or belt: a panel that lies on a cell without being on its stack.
    static constexpr bool IsMarker(PanelType type) {
        return type == PanelType::ConveyerBelt ||
               (type <= PanelType::Warp_In && type >= PanelType::JellyBearStart);
    }
    /// Adds a marker.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    /// Returns the floor tile and the whole stack to the pool.
    void PanelDestroy();
    /// These return one panel to the pool; nothing when it isn't on this stack.
    void PanelDestroy(PanelType type) { PanelDestroy(GetPanel(type)); }
    void PanelDestroy(Panel* panel);

    // ---- What is going on ----

    /// The special piece that the match leaves here once the present piece has burst.
    ItemType m_NextItemType = ItemType::None;
    bool m_isMatchBrust = false;   ///< Part of a match that is about to burst.
    bool m_ItemBrusting = false;   ///< The piece is bursting or being taken, or an ability has reserved it.
    bool m_PanelBrusting = false;  ///< The top panel has just been hit and takes no other hit yet.
    int m_PanelBrusting_Ctn = 0;   ///< Panel hits that have not ended.
    bool m_DropAnim = false;       ///< A piece is falling into the cell.
    bool m_MatchingCheck = false;  ///< Changed since the matching step last looked.
    bool m_SkipAnim = false;       ///< Bonus time was skipped: nothing moves, spawns or bursts.
    bool m_SpawnHeld =
        false;  ///< A runaway cascade kept the cell from spawning (MatchManager::FillRunawayGaps).

    /// The turn can't end yet because of this cell.
    bool IsBusy() const { return m_ItemBrusting || m_DropAnim || m_PanelBrusting_Ctn > 0; }

    // ---- What the cell allows ----

    bool IsItemExist() const { return m_Item != nullptr; }
    bool Holds(ItemType type) const { return m_Item != nullptr && m_Item->m_ItemType == type; }
    bool IsItemMatch() const { return m_Item != nullptr && m_Item->Match; }
    bool IsItemSwitch() const { return m_Item != nullptr && m_Item->Switch; }
    bool IsItemDrop() const { return m_Item != nullptr && m_Item->Drop; }
    bool IsItemBrust() const { return m_Item != nullptr && m_Item->m_Brust; }
    bool IsItemArountBrust() const { return m_Item != nullptr && m_Item->ArountBrust; }
    bool IsItemHaveNextItem() const { return m_Item != nullptr && m_Item->HaveNextItem; }

    bool IsPanelItemExist() const { return m_Stack.all & PanelFlag::ItemExist; }
    bool IsPanelItemDrop() const { return m_Stack.all & PanelFlag::ItemDrop; }
    bool IsPanelItemMatch() const { return m_Stack.all & PanelFlag::ItemMatch; }
    bool IsPanelItemSwitch() const { return m_Stack.all & PanelFlag::ItemSwitch; }
    bool IsPanelItemBrust() const { return m_Stack.all & PanelFlag::ItemBrust; }
    bool IsPanelAllBrust() const { return m_Stack.all & PanelFlag::PanelBrust; }
    bool IsPanelDestory() const { return m_Stack.all & PanelFlag::PanelDestroy; }
    bool IsPanelArountBrust() const { return m_Stack.any & PanelFlag::ArountBrust; }
    bool IsPanelTogetherMission() const { return m_Stack.any & PanelFlag::TogetherMission; }
    /// A panel holds the piece in place.
    bool IsPanelCage() const { return m_Stack.cage; }
    /// A panel keeps pieces out for good.
    bool IsPanelFixed() const { return m_Stack.fixed; }
    /// A panel keeps the cell out of every goal.
    bool IsPanelNeverMission() const { return m_Stack.neverMission; }
    bool IsPanelBrustDestroy() const { return IsNowPanelBrust() && (m_Stack.top & PanelFlag::PanelDestroy); }
    bool IsNowPanelBrust() const { return m_Stack.top & PanelFlag::PanelBrust; }
    /// A gap in the board, which falling pieces pass over.
    bool IsHole() const { return m_Stack.hole; }
    bool isCreator() const { return m_IsCreatorEmpty || m_Stack.creator != nullptr; }

    /// The cell can take a piece.
    bool IsNowItemEmpty() const { return !IsItemExist() && IsPanelItemExist(); }
    /// No other panel would keep a piece out once this one has gone.
    bool TakesPieceWithout(const Panel& leaving) const;
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemBrust() const { return IsItemBrust() && IsPanelItemBrust() && !m_ItemBrusting; }
    bool IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !m_PanelBrusting; }
    /// The piece may leave the cell.
    bool IsNowItemDrop() const {
        return CanItemFall() && IsPanelItemDrop() && !m_ItemBrusting && !m_DropAnim;
    }
    bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
    bool IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
    bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
    /// The cell can be part of a falling column.
    bool IsCondItemDrop() const {
        return IsPanelItemExist() && IsPanelItemDrop() && (!IsItemExist() || CanItemFall());
    }

    // ---- Matches. No list holds this cell itself, and the finders need it to hold a piece. ----

    /// The piece is at rest, may match and has this colour.
    bool IsMatchOf(ColorType color) const {
        return IsNowItemMatch() && m_Item->m_Color == color && !m_ItemBrusting && !m_DropAnim;
    }
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    /// Appends the run of `color` that begins next to this cell, nearest first.
    void FindMatches_Dir_Recursive(ColorType color, BoardList& countedItem, SQR_DIR dir) const;
    /// The length of that run.
    int RunLength(ColorType color, SQR_DIR dir) const;
    /// These replace the list with the cells that line up with this one, or with none if they are too few.
    void FindMatchesHorizontal(BoardList& listx) const;
    void FindMatchesVertical(BoardList& listy) const;
    void FindMatchesSquare(BoardList& listsquare) const;
    /// The cells of the row, column and square that match this one. Valid until the next call on this cell.
    const BoardList& FindMatchesAround(int matches = 2);
    /// FindMatchesAround would find something.
    bool FormsMatch() const;

    // ---- Gravity. A cell's direction points at its source, against the fall. ----

    /// The stage marks this cell as the lower end of a falling column.
    bool isListDrop = false;

    const std::vector<DROP_DIR>& PossibleDrop_Dirs() const { return m_DropDirs; }
    bool HasSeveralDropDirs() const { return m_SeveralDropDirs; }
    DROP_DIR Drop_Dir() const { return m_DropDir; }
    /// Makes one of the possible directions the current one.
    void SeleteDropIndex(int index);
    /// The neighbour in the current direction, and those in every possible one (nulls included).
    Board* Drop() const { return m_Drop; }
    const BoardList& Drops() const { return m_Drops; }
    Board* RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard : m_Drop; }
    /// The two cells beside the source.
    Board* DropLeft() const;
    Board* DropRight() const;
    /// The unit vector towards the source.
    Vec3 GetDropVector() const;
    /// One pitch along the fall, and a little behind the pieces that rest.
    Vec3 GetWarpDropVector() const;
    /// The cells that this one feeds, leaving out fixed ones.
    BoardList DropReference() const;
    /// The same with fixed cells, but without empty creators.
    BoardList GravityReference() const;
    /// One of those holds a piece.
    bool FeedsOccupiedCell() const;
    /// The cell that really delivers to this one, through a warp or across holes.
    Board* GetDropBoard() const;

    /// Fills this cell if it can, then those above it. `pb` is the cell below that asks, null at a drop
    /// start. True when a piece is, or will be, here for that cell.
    bool GravityDropItemRow(const Board* pb = nullptr);
    /// Moves the piece of `drop` into this cell and starts its fall.
    void ItemDrop(Board* drop, bool side);
    /// No cell that this one feeds is waiting for a piece.
    bool CheckLastDrop() const { return AreFedCellsContent(*m_WarpCount); }

    // ---- Bursts ----

    /// Bursts the piece after `delay`, then hits the top panel and the neighbours. With `rangebrust` the cell
    /// stays free during the delay; without, its piece is marked at once. `comboscore` multiplies the points
    /// by the combo, and `type` is the special piece that caused the burst.
    void Brust(bool rangebrust = false, float delay = 0, bool sound = true, bool comboscore = false,
               ItemType type = ItemType::None);
    /// Spends the piece as one of a pair; `combinetype` is its partner, or None when the partner leads.
    void CombineBrust(ItemType combinetype);
    /// Collects the piece, as food is at its arrival cell.
    void Take();
    void AroundBrust();
    /// Hits the top panel. `arroundRoot` is the bursting neighbour, or null for a direct hit.
    void PanelBrust(Board* arroundRoot);
    /// The cell has changed: marks it, and makes Matching the current step.
    void ResumeMatching();
    /// Replaces a mystery box with a weighted outcome.
    void MysteryChange(ColorType color);

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay = 0);
    /// Spreads a shot's jam to this cell. True when the shot still carries jam beyond it.
    bool JamPanelCreateCountinue(bool jam);
    /// Makes the cell pop.
    void PointJamPanel(float delay);

private:
    /// What the stack adds up to. The drop and match walks ask every frame, so it is kept, not worked out.
    struct StackSummary {
        PanelFlags all = PanelFlag::kEvery;
        PanelFlags any = 0;
        PanelFlags top = 0;
        bool cage = false;
        bool fixed = false;
        bool neverMission = false;
        bool hole = false;
        Panel* creator = nullptr;
    };

    bool CanItemFall() const {
        return IsItemDrop() && !m_Item->m_ItemDrop.looped &&
               !(m_IsWarpInBoard && m_Item->m_WarpPassCount >= *m_WarpCount);
    }

    BoardList CellsWithin(int left, int top, int side, bool onlyboundary) const;
    bool Feeds(const Board* neighbour) const;

    Panel* PlacePanel(PanelType type, int def, int val, const std::string& addInfo);
    const Board* AnchorOf(PanelType type, int val) const;
    void Enlist(Panel& panel);
    void PlaceOnEdge(Panel& marker, float along);
    Board* FindWarp(PanelType type, int pair) const;
    void SummariseStack();

    void FindMatchesInLine(BoardList& list, SQR_DIR first, int fewest) const;

    bool FillFrom(Board& source);
    bool FillFromSide();
    bool IsContent(int warpsLeft) const;
    bool AreFedCellsContent(int warpsLeft) const;
    Board* SideDrop();
    bool IsCheckDropLine(const Board* side) const;
    void ChangeDropDir();
    void ItemDropAnim(bool create, bool side);
    void WarpOutItemCreate(Board& top);
    void WarpInItemDestroy(Board& top);

    bool TopSpawnItem();
    bool CreatorSpawnItem(Board& top);
    bool CreatorSpawnItem_Side(const Board* side);
    void SpawnFirstAllowed(std::span<const ItemType> offers, bool istop);
    /// True while a runaway cascade keeps spawns back; the cell is then marked as held.
    bool HoldsBackSpawn();

    Action BeginItemBrust(bool comboscore, bool hitsPanel);
    void EndItemBrust();
    Routine Co_ItemComplete();
    Routine Co_TakeComplete();
    Routine Co_PanelComplete(Panel* panel);
    void ShowSore_Init(ColorType color);
    Routine Co_ShowScore(ColorType color);
    void AfterHoldingTurn(float delay, Action action);
    Routine Co_PointJamPanel(float delay);

    MatchManager& MatchMgr;
    const Stage* m_CSD = nullptr;
    std::array<Board*, static_cast<int>(SQR_DIR::NONE) + 1> m_Neighbours{};

    GameObject* m_Window = nullptr;  ///< The parent of clipped pieces, made for the first of them.

    StackSummary m_Stack;
    PanelList m_ListPanel;

    Board* m_Drop = nullptr;
    DROP_DIR m_DropDir = DROP_DIR::U;
    bool m_SeveralDropDirs = false;
    bool m_Filling = false;               ///< On the path of the present fill, which may run in a circle.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;  ///< The side that the next side drop tries first.
    std::vector<DROP_DIR> m_DropDirs;
    BoardList m_Drops;

    BoardList MatchItemList;

    bool m_OwnBrust = false;     ///< m_ItemBrusting is set by a burst of m_Item, not by a reservation.
    unsigned m_BrustSerial = 0;  ///< Rises when a burst ends, so that a late completion finds itself stale.
    RoutineId m_BrustRoutine;    ///< The delay or the completion of the present burst.
    int m_BrustScore = 0;        ///< Points for the next bubble.
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
    bool ScoreShowing = false;
    RoutineId PointJamPanelRoutine;
};

template <class T>
T* Board::GetPanel() const {
    for (Panel* panel : m_ListPanel) {
        if (T* found = dynamic_cast<T*>(panel)) return found;
    }
    return nullptr;
}

}  // namespace snackvolt
