// Laying a stage out on the cells.

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Port.h"
#include "engine/graphics/Camera.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/BoardPointer.h"
#include "match/board/DropChains.h"
#include "match/effects/Border.h"
#include "match/effects/GravityDisplayer.h"
#include "match/goals/MissionManager.h"
#include "match/pieces/ItemManager.h"
#include "match/ports/StageHud.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

using MatchDefine::BoardHeight;
using MatchDefine::BoardWidth;

/// A few colours, or a hemmed-in cell, can make it impossible to be rid of every ready-made match.
constexpr int kMaxRecolorPasses = 200;

/// From the first cell's centre to the middle of the grid.
constexpr float kHalfGrid = BoardWidth * (MatchDefine::MaxX - 1) / 2;
/// The field's position is the centred one times this. MatchCamera stands where that brings the board's
/// middle.
constexpr float kPlacementFactor = 0.8f;
constexpr float kDropWithAds = -0.85f;
constexpr float kDropWithoutAds = -0.5f;

/// The wholly empty lines before the first used one, and after the last.
struct Margins {
    int before = 0;
    int after = 0;
};

Margins MarginsOf(const BoardList& cells, const int Board::*coordinate) {
    int first = Stage::kSide;
    int last = -1;
    for (const Board* cell : cells) {
        if (cell->IsHole()) continue;
        first = std::min(first, cell->*coordinate);
        last = std::max(last, cell->*coordinate);
    }
    return last < 0 ? Margins{} : Margins{first, Stage::kSide - 1 - last};
}

/// A ring must not start with a piece of its colour waiting at a source.
bool RecolorRingSources(const Board& cell) {
    const ColorType ringColor = cell.GetPanel(PanelType::Ring)->m_Color;
    bool changed = false;
    for (const Board* source : cell.Drops()) {
        if (source == nullptr || !source->IsItemMatch() || source->m_Item->m_Color != ringColor) continue;
        source->m_Item->SetColorRandomOther();
        changed = true;
    }
    return changed;
}

}  // namespace

void MatchManager::BoardCreate() {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board& cell = GameField->AddChild("Board").Add<Board>(*this, x, y);
            AddPointerArea(cell);
            cell.Object().Add<GravityDisplayer>(cell);
            m_ListBoard.push_back(&cell);
        }
    }
    for (Board* cell : m_ListBoard)
        cell->LinkNeighbours();
}

void MatchManager::BoardSetting() {
    for (Board* cell : m_ListBoard)
        cell->Init(m_CSD);
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
}

void MatchManager::PanelSetting() {
    std::vector<Point> floor;
    for (Board* cell : m_ListBoard) {
        for (const auto& [type, defence, value, addData] : m_CSD.panels[cell->Index].listinfo) {
            if (Board::IsMarker(type)) {
                cell->GenSpecialPanel(type, defence, value, addData);
            } else if (type == PanelType::Default_Full) {
                cell->DefaultPanel(type, defence, value, addData);
                floor.push_back({cell->X, cell->Y});
            } else {
                cell->GenPanel(type, defence, value, addData);
            }
        }
    }
    ConveyerBeltAddSetting();

    m_ListDropStart = FindDropStarts(m_ListBoard);
    Log::Debug("★★★★★★★ LineCount ★★★★★★★ {}", m_ListDropStart.size());
    m_ListDropHead = FindDropHeads(m_ListBoard);
    Log::Debug("★★★★★★★ ListDropHead ★★★★★★★ {}", m_ListDropHead.size());
    m_Border->SetBorderMesh(floor);
}

void MatchManager::ConveyerBeltAddSetting() {
    for (Panel* belt : *Board::m_ListConveyerBeltPanel)
        belt->Link();
}

void MatchManager::ItemSetting() {
    ItemManager::Instance().Init_ObjectPool_Item();
    GenerateNewItems();
    if (!RegenMatches() || !start_Shuffling())
        MissionManager::Instance().m_FailType = FailType::ShufflingOver;
}

void MatchManager::GenerateNewItems() {
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) cell->GenItem(m_CSD.items[cell->Index], m_CSD.colors[cell->Index]);
    }
}

// False when the board would match itself for ever.
bool MatchManager::RegenMatches() {
    for (int pass = 0; pass < kMaxRecolorPasses; ++pass) {
        if (!MatchsCheckAndChange()) return true;
    }
    // What is left bursts when play begins.
    for (Board* cell : m_ListBoard)
        cell->m_MatchingCheck = m_CSD.colors[cell->Index] == ColorType::Rnd && cell->FormsMatch();
    return m_AppearColor.size() > 1;
}

// Colours that the stage fixes stay, even when they line up.
bool MatchManager::MatchsCheckAndChange() {
    bool changed = false;
    for (Board* cell : m_ListBoard) {
        if (m_CSD.colors[cell->Index] == ColorType::Rnd && cell->FormsMatch()) {
            cell->m_Item->SetColorRandomOther();
            changed = true;
        }
        if (cell->m_IsRingBoard && RecolorRingSources(*cell)) changed = true;
    }
    return changed;
}

void MatchManager::BoardPosionSetting() {
    const Margins columns = MarginsOf(m_ListBoard, &Board::X);
    const Margins rows = MarginsOf(m_ListBoard, &Board::Y);
    TopEmptyCnt = rows.before;
    BottomEmptyCnt = rows.after;

    const GameManager& game = GameManager::Instance();
    const StageHud* hud = Port<StageHud>::Find();
    const float screenMiddle = hud != nullptr ? (hud->TopPointY() + hud->BottomPointY()) / 2 : 0;
    const float middle = game.MatchCamera->ToWorld({0, screenMiddle}).y;
    const float drop = game.m_GameData.AdsFreeChk ? kDropWithoutAds : kDropWithAds;

    const Vec2 centring{(columns.after - columns.before) * BoardWidth / 2,
                        (rows.before - rows.after) * BoardHeight / 2};
    GameField->SetPosition({centring + Vec2{-kHalfGrid, drop + middle + kHalfGrid} * kPlacementFactor, 0});
}

}  // namespace snackvolt
