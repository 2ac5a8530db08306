// Belts and warp numbers: what a drag links up and what the wheel turns.

#include <cstdlib>

#include "editor/Comp.h"
#include "editor/EBoard.h"
#include "editor/EditorLooks.h"
#include "editor/EditorManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {
namespace {

using enum ConveyerBeltDir;

struct Side {
    Vec2 outwards;
    float turn;  ///< Of what is drawn for the left side.
};

/// In the order of ConveyerBeltDir. The game draws its belts the same way.
constexpr Side kSides[] = {{{-1, 0}, 0}, {{0, 1}, -90}, {{1, 0}, -180}, {{0, -1}, -270}};

const Side& SideOf(ConveyerBeltDir dir) {
    return kSides[static_cast<int>(dir)];
}

ConveyerBeltDir Opposite(ConveyerBeltDir dir) {
    return Extensions::Next(Extensions::Next(dir));
}

/// How far in from its side the marker of a belt's open end stands, as a share of the cell.
constexpr float kMarkerInset = 0.38f;

}  // namespace

bool EBoard::IsArroundBoard(const EBoard& c, const EBoard& o) {
    return std::abs(c.X - o.X) + std::abs(c.Y - o.Y) == 1;
}

ConveyerBeltDir EBoard::GetArroundDir(const EBoard& c, const EBoard& o) {
    if (o.X < c.X) return Left;
    if (o.X > c.X) return Right;
    if (o.Y < c.Y) return Top;
    return Bottom;
}

// The start takes its pieces in straight through, and the end lets them out straight on; the wheel turns
// either. Every cell after the start takes its pieces from the cell before it.
void EBoard::ConveyerBeltSetting() {
    const Comp* selected = EditorManager::Instance().SelectComp();
    const auto* panel = dynamic_cast<const PanelComp*>(selected);
    const std::vector<EBoard*>& cells = *List_EBoard;
    if (panel == nullptr || panel->m_PanelType != PanelType::ConveyerBelt || cells.size() < 2) return;

    const std::size_t last = cells.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        EBoard& cell = *cells[index];
        ConveyerBeltInfo& info = cell.m_ConveyerBeltInfo;
        info.WaropIndex = cells.front()->INDEX;
        if (index > 0) info.Dir_In = GetArroundDir(cell, *cells[index - 1]);
        if (index < last) info.Dir_Out = GetArroundDir(cell, *cells[index + 1]);
        if (index == 0) {
            info.Type = ConveyerBeltType::Start;
            info.Dir_In = Opposite(info.Dir_Out);
        } else if (index == last) {
            info.Type = ConveyerBeltType::End;
            info.Dir_Out = Opposite(info.Dir_In);
        } else {
            info.Type = ConveyerBeltType::Mid;
        }
    }
    for (EBoard* cell : cells)
        if (cell->PanelUn_Comp && cell->PanelUn_Comp->type == PanelType::ConveyerBelt)
            cell->ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltUpdate(bool save) {
    ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    // The ends of a belt that face each other close it into a loop; ends that merely touch, as those of a U,
    // stay open. A stage that is only being shown stays as it was.
    const bool isEnd = info.Type == ConveyerBeltType::End;
    if (save && (isEnd || info.Type == ConveyerBeltType::Start)) {
        const ConveyerBeltType wanted = isEnd ? ConveyerBeltType::Start : ConveyerBeltType::End;
        for (EBoard* other : Edit_Mgr->m_ListEBoard) {
            const ConveyerBeltInfo& theirs = other->m_ConveyerBeltInfo;
            const bool isBelt = other->PanelUn_Comp && other->PanelUn_Comp->type == PanelType::ConveyerBelt;
            if (other == this || !isBelt || theirs.Type != wanted || theirs.WaropIndex != info.WaropIndex ||
                !IsArroundBoard(*this, *other))
                continue;
            EBoard& start = isEnd ? *other : *this;
            EBoard& end = isEnd ? *this : *other;
            const bool facing = start.m_ConveyerBeltInfo.Dir_In == GetArroundDir(start, end) &&
                                end.m_ConveyerBeltInfo.Dir_Out == GetArroundDir(end, start);
            if (!facing) break;
            start.m_ConveyerBeltInfo.Type = end.m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
            other->ConveyerBeltUpdate(save);
            break;
        }
    }
    ShowLayers();
    if (save) SaveCopyData();
}

void EBoard::ShowBelt() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    const bool straight = std::abs(static_cast<int>(info.Dir_In) - static_cast<int>(info.Dir_Out)) == 2;
    const bool mirrored = !straight && info.Dir_In != Extensions::Next(info.Dir_Out);
    GameObject& track = PanelUn_Img->Object();
    PanelUn_Img->sprite = straight ? "panel_belt_straight" : "panel_belt_corner";
    PanelUn_Img->size = Vec2{m_Side, m_Side};
    track.localPosition.x = track.localPosition.y = 0;
    track.localRotation = SideOf(info.Dir_In).turn;
    track.localScale = {1, mirrored ? -1.0f : 1.0f};
    track.SetActive(true);

    GameObject& marker = PanelUn_Img_Sub->Object();
    const bool isOpen = info.Type != ConveyerBeltType::Mid;
    const Side& open = SideOf(info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out);
    PanelUn_Img_Sub->sprite = "panel_belt_portal";
    PanelUn_Img_Sub->size.reset();
    marker.localPosition.x = open.outwards.x * m_Side * kMarkerInset;
    marker.localPosition.y = open.outwards.y * m_Side * kMarkerInset;
    marker.localRotation = open.turn;
    marker.SetActive(isOpen);
}

void EBoard::Wheel(float notches) {
    if (notches == 0) return;
    const bool up = notches > 0;
    if (Edit_Mgr->isControl) {
        if (!PanelT_Comp ||
            (PanelT_Comp->type != PanelType::Warp_In && PanelT_Comp->type != PanelType::Warp_Out))
            return;
        PanelT_Value = std::max(0, PanelT_Value + (up ? 1 : -1));
        ShowLayers();
        return SaveCopyData();
    }
    if (!PanelUn_Comp || PanelUn_Comp->type != PanelType::ConveyerBelt) return;
    ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    const auto turn = [up](ConveyerBeltDir dir) {
        return up ? Extensions::Before(dir) : Extensions::Next(dir);
    };
    if (info.Type == ConveyerBeltType::End) info.Dir_Out = turn(info.Dir_Out);
    if (info.Type == ConveyerBeltType::Start) info.Dir_In = turn(info.Dir_In);
    ConveyerBeltUpdate(true);
}

}  // namespace snackvolt
