// A cell's floor tile, stack and markers.

#include <algorithm>

#include "core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/panels/PanelManager.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr float kHalfCell = MatchDefine::BoardWidth / 2;
constexpr float kBearStartInset = 0.08f;
/// Markers are drawn for pieces that fall down. In the order of DROP_DIR.
constexpr float kMarkerTurns[] = {0, 180, 90, -90};

// Goes by the order of PanelType: a type added between Creator_Key_TimeBomb and Creator_Food
// counts as a creator too.
constexpr bool IsCreator(PanelType type) {
    return type <= PanelType::Creator_Food && type >= PanelType::Creator_Key_TimeBomb;
}

void ReturnToPool(Panel* panel) {
    if (panel != nullptr) ObjectPool::Instance().Restore(panel->Object());
}

void ReturnToPool(PanelList& panels) {
    for (Panel* panel : panels)
        ReturnToPool(panel);
    panels.clear();
}

}  // namespace

// These lists only point at cells and at panels that sit in a cell's stack, so nothing goes back
// to the pool here.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard->clear();
    m_ListBottlePanel->clear();
    m_ListRingPanel->clear();
}

// Markers are kept in these lists and not in m_ListPanel, so PanelDestroy doesn't reach them and
// this is where they go back to the pool.
void Board::SpecialPanelDestory() {
    m_WarpCount = 0;
    ReturnToPool(*m_ListWarpPanel);
    ReturnToPool(*m_ListFoodArvPanel);
    ReturnToPool(*m_ListBearStartPanel);
    ReturnToPool(*m_ListConveyerBeltPanel);
}

Panel* Board::GetPanel(PanelType type) const {
    const auto found = std::ranges::find(m_ListPanel, type, &Panel::m_PanelType);
    return found != m_ListPanel.end() ? *found : nullptr;
}

// The list holds the belts of other cells as well, so the entry is picked by its owner. Null when
// this cell has no belt.
Panel* Board::GetConveyerBeltPanel() const {
    const auto found = std::ranges::find(*m_ListConveyerBeltPanel, this, &Panel::m_Board);
    return found != m_ListConveyerBeltPanel->end() ? *found : nullptr;
}

// Asks whether every other panel lets a piece be here once `leaving` is gone. True as well when
// `leaving` is the whole stack.
bool Board::TakesPieceWithout(const Panel& leaving) const {
    return std::ranges::all_of(m_ListPanel, [&leaving](const Panel* panel) {
        return panel == &leaving || panel->Has(PanelFlag::ItemExist);
    });
}

// Makes a panel under this cell's object and sets it up, but puts it in no list, which is left to
// the callers. Null when PanelManager gives none.
Panel* Board::PlacePanel(PanelType type, int def, int val, const std::string& addInfo) {
    Panel* panel = PanelManager::Instance().CreatePanel(type, Object());
    if (panel == nullptr) return nullptr;
    panel->Object().localPosition = {0, 0, Panel::DepthOf(type)};
    panel->Init(this, def, val, addInfo);
    return panel;
}

void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    ReturnToPool(m_DefaultPanel);
    m_DefaultPanel = PlacePanel(type, def, val, addInfo);
}

// Finds the cell whose panel this one shares. The four parts of a tree form a square with
// BaubleTree_A at the top left, so part D looks one up and one to the left. A Stele's val is a
// cell number, counted row by row: with a MaxX of 9, 21 means column 3, row 2.
const Board* Board::AnchorOf(PanelType type, int val) const {
    switch (type) {
        case PanelType::BaubleTree_B: return Left();
        case PanelType::BaubleTree_C: return Top();
        case PanelType::BaubleTree_D: return TopLeft();
        case PanelType::Stele: return MatchMgr.GetBoard(val % MatchDefine::MaxX, val / MatchDefine::MaxX);
        default: return this;
    }
}

// Only the anchor cell creates a panel; the other cells of a tree or Stele put the same pointer on
// their own stacks. The anchor must therefore come first, or GetPanel finds nothing and the result
// is null with the stack unchanged.
Panel* Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    Panel* panel = nullptr;
    if (const Board* anchor = AnchorOf(type, val); anchor == this) {
        panel = PlacePanel(type, def, val, addInfo);
    } else if (anchor != nullptr) {
        panel = anchor->GetPanel(type == PanelType::Stele ? type : PanelType::BaubleTree_A);
    }
    if (panel == nullptr) return nullptr;

    m_ListPanel.push_back(panel);
    SummariseStack();
    Enlist(*panel);
    return panel;
}

void Board::Enlist(Panel& panel) {
    switch (panel.m_PanelType) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: m_IsCakeBoard = true; break;
        case PanelType::Jam: m_IsJamBoard = true; break;
        case PanelType::Creator_Empty: m_IsCreatorEmpty = true; break;
        case PanelType::MagicColor: m_ListMagicColorBoard->push_back(this); break;
        case PanelType::Bottle_Cage: m_ListBottlePanel->push_back(&panel); break;
        case PanelType::Ring:
            m_IsRingBoard = true;
            m_ListRingPanel->push_back(&panel);
            break;
        default: break;
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    if (!IsMarker(type)) return Log::Error("특수한 패널 추가 ..");

    Panel* marker = PlacePanel(type, def, val, addInfo);
    switch (type) {
        case PanelType::JellyBearStart:
            PlaceOnEdge(*marker, kHalfCell - kBearStartInset);
            m_ListBearStartPanel->push_back(marker);
            break;
        case PanelType::FoodArrive:
            PlaceOnEdge(*marker, kHalfCell);
            m_ListFoodArvPanel->push_back(marker);
            m_FoodArrive = marker;
            break;
        case PanelType::Warp_Out:
            // A piece comes in at this edge, the one against the fall, hence the minus.
            PlaceOnEdge(*marker, -kHalfCell);
            m_ListWarpPanel->push_back(marker);
            m_IsWarpOutBoard = true;
            m_WarpInBoard = FindWarp(PanelType::Warp_In, val);
            break;
        case PanelType::Warp_In:
            PlaceOnEdge(*marker, kHalfCell);
            m_ListWarpPanel->push_back(marker);
            m_IsWarpInBoard = true;
            m_WarpOutBoard = FindWarp(PanelType::Warp_Out, val);
            // Counted at the entrance alone, so a pair counts once.
            ++*m_WarpCount;
            break;
        default: m_ListConveyerBeltPanel->push_back(marker); m_IsConveyerBeltBoard = true;
    }
}

// `along` is measured from the cell's centre in the direction of the fall.
void Board::PlaceOnEdge(Panel& marker, float along) {
    // GetDropVector points against the fall, as in GenItem, which adds it to start a new piece one
    // cell back, so it is subtracted here.
    marker.Object().localPosition -= GetDropVector() * along;
    marker.Object().localRotation = kMarkerTurns[static_cast<int>(m_DropDir)];
}

// The partner may not be laid out yet, so the stage record is asked.
Board* Board::FindWarp(PanelType type, int pair) const {
    for (Board* cell : MatchMgr.m_ListBoard) {
        for (const PanelData& layer : m_CSD->panels[cell->Index].listinfo) {
            if (layer.paneltype == type && layer.value == pair) return cell;
        }
    }
    return nullptr;
}

void Board::PanelDestroy() {
    ReturnToPool(std::exchange(m_DefaultPanel, nullptr));
    ReturnToPool(m_ListPanel);
    SummariseStack();
}

void Board::PanelDestroy(Panel* panel) {
    if (std::erase(m_ListPanel, panel) == 0) return;
    ReturnToPool(panel);
    SummariseStack();
}

// Works out m_Stack afresh from the first panel to the last, so it must run after each change to
// m_ListPanel. `all` keeps the flags that the panels share, `any` those that at least one has, and
// `top` ends up with those of the last panel.
void Board::SummariseStack() {
    m_Stack = {};
    for (Panel* panel : m_ListPanel) {
        const bool lasting = !panel->Has(PanelFlag::PanelDestroy);
        m_Stack.all &= panel->Kind.flags;
        m_Stack.any |= panel->Kind.flags;
        m_Stack.top = panel->Kind.flags;
        // One such panel is enough: it lets a piece be in the cell but doesn't let it drop.
        m_Stack.cage |= panel->Has(PanelFlag::ItemExist) && !panel->Has(PanelFlag::ItemDrop);
        m_Stack.fixed |= lasting && !panel->Has(PanelFlag::ItemExist);
        m_Stack.neverMission |= lasting && !panel->Has(PanelFlag::TogetherMission);
        m_Stack.hole |= panel->m_PanelType == PanelType::Default_Empty;

        // Of two creators on one cell, the one that PanelType lists first does the work.
        const bool outranked =
            m_Stack.creator != nullptr && m_Stack.creator->m_PanelType >= panel->m_PanelType;
        if (IsCreator(panel->m_PanelType) && !outranked) m_Stack.creator = panel;
    }
}

}  // namespace snackvolt
