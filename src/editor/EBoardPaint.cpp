// What painting and erasing do to a cell's layers.

#include "core/stage/Stage.h"
#include "core/stage/SteleType.h"
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/panels/PanelKind.h"

namespace snackvolt {
namespace {

using enum PanelType;

/// By number, in which the kinds of each layer lie together.
constexpr bool IsBetween(PanelType type, PanelType lowest, PanelType highest) {
    // Both ends belong to the range, so renumbering PanelType or slotting in a new kind changes
    // which layer it is painted into and erased from.
    return type >= lowest && type <= highest;
}

constexpr bool IsCreator(PanelType type) {
    return IsBetween(type, Creator_Key_TimeBomb, Creator_Food);
}
constexpr bool IsCage(PanelType type) {
    return IsBetween(type, Bottle_Cage, Lolly_Cage);
}
constexpr bool IsWarp(PanelType type) {
    return type == Warp_In || type == Warp_Out;
}

/// The parts of a 2 x 2 object that its anchor stamps, right, below and below right of itself.
struct Quarters {
    // The kind picked to paint the whole object; it is also the first of its own parts.
    PanelType anchor;
    std::array<PanelType, 4> parts;
};
constexpr Quarters kQuarters[] = {{Cake_A, {Cake_A, Cake_B, Cake_C, Cake_D}},
                                  {BaubleTree_A, {BaubleTree_A, BaubleTree_B, BaubleTree_C, BaubleTree_D}}};
// Steps in cell index from the anchor, in the order of Quarters::parts. Cells are numbered row by
// row, so the cell below is kSide further on.
constexpr int kQuarterOffsets[] = {0, 1, Stage::kSide, Stage::kSide + 1};

}  // namespace

// A kind without a PanelKind entry doesn't keep a piece out.
bool EBoard::CheckPossbleItem(PanelType type) {
    const PanelKind* kind = PanelKind::Find(type);
    return kind == nullptr || kind->Has(PanelFlag::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(PanelType type) {
    const PanelKind* kind = PanelKind::Find(type);
    return kind == nullptr || kind->Has(PanelFlag::TogetherMission);
}

// True when the cell has at least one layer and each layer it has allows a mission beside it. A
// cell without layers gives false, so SetPanel gives its floor back before it asks.
bool EBoard::CheckBoardMission() const {
    bool hasLayer = false;
    for (const auto* layer :
         {&PanelD_Comp, &PanelB_Comp, &PanelF_Comp, &PanelUn_Comp, &PanelUp_Comp, &PanelT_Comp}) {
        if (!*layer) continue;
        hasLayer = true;
        if (!CheckPossbleTogetherMission((*layer)->type)) return false;
    }
    return hasLayer;
}

// Makes room for the panel, puts it into the layer its kind belongs to, then resets the values
// whose layer has gone. It changes this cell alone; SetPanel_Click spreads the larger objects over
// their cells.
void EBoard::SetPanel(PanelLayer pcomp, bool save) {
    const PanelType type = pcomp.type;
    if (!CheckPossbleItem(type)) Item_Comp.reset();
    if (!CheckPossbleTogetherMission(type)) PanelF_Comp.reset();
    // A panel needs a playable floor, so painting on an empty cell fills the floor in. The three
    // kinds left out are floors themselves and set PanelD_Comp further down.
    if (type != Creator_Empty && type != Default_Full && type != Default_Empty &&
        (!PanelD_Comp || PanelD_Comp->type != Default_Full))
        PanelD_Comp = PanelLayer{Default_Full, -1};

    if (IsBetween(type, BaubleTree_A, BaubleTree_D)) {
        PanelB_Comp.reset();
        PanelF_Comp.reset();
    }
    if (IsBetween(type, Fixed_Block, ConveyerBelt) || IsBetween(type, Cracker, Ring)) {
        if (PanelUn_Comp && PanelUn_Comp->type == ConveyerBelt && type != ConveyerBelt)
            m_ConveyerBeltInfo = {};
        PanelUn_Comp = pcomp;
    } else if (IsBetween(type, Cake_A, Cake_D) || IsBetween(type, BaubleTree_A, BaubleTree_D)) {
        PanelUn_Comp.reset();
        PanelUp_Comp.reset();
        PanelT_Comp.reset();
        Item_Comp.reset();
        PanelUn_Comp = pcomp;
    } else if (type == Jam || type == Wafer_floor || type == Stele_Hide) {
        // If another layer refuses to share the cell, PanelF_Comp stays as it is by now and
        // nothing is reported.
        if (CheckBoardMission()) PanelF_Comp = pcomp;
    } else if (type == Stele) {
        PanelB_Comp = pcomp;
    } else if (type == Creator_Empty) {
        ClearLayers();
        Item_Comp.reset();
        PanelD_Comp = pcomp;
    } else if (type == Default_Full) {
        PanelD_Comp = pcomp;
        Item_Comp = ItemLayer{};
    } else if (type == Default_Empty) {
        ClearLayers();
        Item_Comp.reset();
        PanelD_Comp = pcomp;
    } else if (type == JellyBearStart || type == FoodArrive) {
        PanelT_Comp = pcomp;
        PanelT_Value = 0;
    } else if (IsWarp(type)) {
        // PanelT_Value is kept here, unlike in the branch above: a warp numbered 3 that is painted
        // over with the other kind of warp is still number 3.
        PanelT_Comp = pcomp;
    } else if (IsCreator(type)) {
        ClearLayers();
        // The floor is set after ClearLayers, so that a creator stands on Default_Full whatever
        // the cell held before.
        PanelD_Comp = PanelLayer{Default_Full, -1};
        Item_Comp.reset();
        PanelUp_Comp = pcomp;
    } else if (IsCage(type)) {
        PanelUp_Comp = pcomp;
    }
    // The values mean something only beside their layer. Resetting them here, after every branch,
    // keeps a later stele, warp or belt from picking up what an earlier one left.
    if (!PanelB_Comp) PanelB_Value = 0;
    if (!PanelT_Comp || !IsWarp(PanelT_Comp->type)) PanelT_Value = 0;
    if (!PanelUn_Comp || PanelUn_Comp->type != ConveyerBelt) m_ConveyerBeltInfo = {};

    // ConveyerBeltUpdate shows the layers and saves by itself, and may also close the belt into a
    // loop.
    if (type == ConveyerBelt) return ConveyerBeltUpdate(save);
    ShowLayers();
    if (save) SaveCopyData();
}

// Only an anchor such as Cake_A spreads over four cells; any other part falls through to the last
// line and is painted alone.
void EBoard::SetPanel_Click(PanelLayer pcomp) {
    for (const Quarters& quarters : kQuarters) {
        if (pcomp.type != quarters.anchor) continue;
        // The parts would wrap round to the next row, or leave the board.
        if (X == Stage::kSide - 1 || Y == Stage::kSide - 1)
            return Edit_Mgr->Say(std::string{EnumUtil::NameOf(pcomp.type)} +
                                     " takes 2 x 2 cells, so it can't start in the last column or row",
                                 /*isError=*/true);
        // From cell 0, Cake_A goes to 0, Cake_B to 1, Cake_C to kSide and Cake_D to kSide + 1,
        // each with the same defence and each saved by its own cell.
        for (std::size_t part = 0; part < quarters.parts.size(); ++part)
            Other(INDEX + kQuarterOffsets[part])->SetPanel({quarters.parts[part], pcomp.defence}, true);
        return;
    }
    if (pcomp.type == Stele) {
        // All cells are checked before the first is painted, so a stele is placed whole or not at
        // all.
        const std::vector<int> cells = GetSteleBoads(pcomp.defence);
        if (cells.empty())
            return Edit_Mgr->Say("The stele doesn't fit here: it would leave the board or cover another",
                                 /*isError=*/true);
        for (const int index : cells) {
            EBoard* cell = Other(index);
            // Each covered cell remembers the index of the top-left one. It is set before
            // SetPanel, because that call saves the cell.
            cell->PanelB_Value = INDEX;
            cell->SetPanel(pcomp, true);
        }
        return;
    }
    SetPanel(pcomp, true);
}

// The cells a stele would cover with this cell at its top left, row by row, or none if it can't
// stand here. A footprint of width 2 fits at X = kSide - 2, where the sum is exactly kSide, but
// not one column further.
std::vector<int> EBoard::GetSteleBoads(int type) const {
    const Footprint footprint = FootprintOf(static_cast<SteleType>(type));
    if (X + footprint.width > Stage::kSide || Y + footprint.height > Stage::kSide) return {};
    std::vector<int> cells;
    for (int down = 0; down < footprint.height; ++down)
        for (int right = 0; right < footprint.width; ++right)
            cells.push_back(INDEX + right + Stage::kSide * down);
    // Any stele counts, the same one included: it has to be erased before it can be painted again
    // in its place.
    for (const int index : cells)
        if (Other(index)->PanelB_Comp) return {};
    return cells;
}

// The kind picks the layer, and the layer goes whatever it holds: erasing with one kind also
// removes another of the same range.
void EBoard::DeletePanel(PanelLayer pcomp) {
    const PanelType type = pcomp.type;
    if (IsBetween(type, Fixed_Block, BaubleTree_D)) {
        if (PanelUn_Comp && PanelUn_Comp->type == ConveyerBelt) m_ConveyerBeltInfo = {};
        PanelUn_Comp.reset();
    } else if (IsBetween(type, Jam, Stele_Hide)) {
        PanelF_Comp.reset();
    } else if (type == Stele) {
        PanelB_Comp.reset();
        PanelB_Value = 0;
    } else if (type == Creator_Empty || type == Default_Empty) {
        // Erasing an empty floor makes the cell playable again. SetPanel adds the default piece,
        // shows the cell and saves it.
        return SetPanel({Default_Full, -1}, true);
    } else if (type == Default_Full) {
        ClearLayers();
        Item_Comp.reset();
        Drop_EBoard->DeleteDropImage();
        return SetPanel({Default_Empty, -1}, true);
    } else if (IsBetween(type, JellyBearStart, Warp_In)) {
        PanelT_Comp.reset();
        PanelT_Value = 0;
    } else if (IsCreator(type) || IsCage(type)) {
        PanelUp_Comp.reset();
    }
    // Gives back a piece where the erased panel had kept it out. SetItem still refuses if a
    // remaining layer does, and it needn't save because the save follows.
    if (!CheckPossbleItem(type) && !Item_Comp) SetItem(ItemLayer{}, false);
    ShowLayers();
    SaveCopyData();
}

// Does nothing, without a message, if the type is None or if any layer of the cell keeps pieces
// out.
void EBoard::SetItem(ItemLayer icomp, bool save) {
    if (icomp.type == ItemType::None) return;
    for (const auto* layer :
         {&PanelD_Comp, &PanelB_Comp, &PanelF_Comp, &PanelUn_Comp, &PanelUp_Comp, &PanelT_Comp})
        if (*layer && !CheckPossbleItem((*layer)->type)) return;
    Item_Comp = icomp;
    ShowLayers();
    if (save) SaveCopyData();
}

void EBoard::DeleteItem() {
    Item_Comp.reset();
    // Erasing puts a default piece in place of the old one; only with Control held does the cell
    // stay without any.
    if (!Edit_Mgr->isControl) SetItem(ItemLayer{}, false);
    ShowLayers();
    SaveCopyData();
}

void EBoard::SetEtc(EtcType type) {
    if (type != EtcType::Focus) return;
    Etc_Img->Object().SetActive(true);
    std::vector<int>& focus = CCS->focus;
    // The cell's index is listed once, however often the cell is painted.
    if (std::ranges::find(focus, INDEX) == focus.end()) focus.push_back(INDEX);
}

void EBoard::DeleteEtc(EtcType type) {
    if (type != EtcType::Focus) return;
    Etc_Img->Object().SetActive(false);
    std::erase(CCS->focus, INDEX);
}

void EBoard::SetDropDir(DROP_DIR direction, bool save) {
    Drop_EBoard->SetDropImage(direction);
    if (save) SaveCopyData();
}

// The record takes the change too, or a saved stage would keep the direction that was erased.
void EBoard::DeleteDropDir() {
    Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}

// Replaces what is shown by the given directions, skips those that DropEBoard::kOrder doesn't
// have, and saves nothing.
void EBoard::IninDropDir(const std::vector<DROP_DIR>& directions) {
    Drop_EBoard->DeleteDropImage();
    for (const DROP_DIR direction : directions)
        if (std::ranges::find(DropEBoard::kOrder, direction) != DropEBoard::kOrder.end())
            Drop_EBoard->SetDropImage(direction);
}

}  // namespace snackvolt
