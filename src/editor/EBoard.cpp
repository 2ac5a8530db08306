/*
 * Keeps one cell's edits, drawings and stage data in step. A press or a held drag reaches Paint or
 * Erase, which read the selected palette entry from the EditorManager and pass it to the setter or
 * deleter for its kind. The layer fields are the cell's working copy: ShowLayers turns them into
 * images and numbers, and SaveCopyData writes them into the stage. Build comes first, since Reset
 * uses the images and arrows that it makes; Reset then sets the stage pointer that SaveCopyData
 * writes through.
 */
#include "editor/EBoard.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/kit/Theme.h"
#include "editor/Comp.h"
#include "editor/DropEBoard.h"
#include "editor/EditorLooks.h"
#include "editor/EditorManager.h"
#include "engine/GameObject.h"
#include "engine/input/PointerArea.h"
#include "engine/widgets/Widgets.h"
#include "match/panels/PanelKind.h"
#include "match/pieces/ItemKind.h"

namespace snackvolt {
namespace {

// How far in front of the grid's ground each layer's drawing lies: smaller is nearer. A stele or bauble tree
// drawn from its anchor reaches over its neighbours, so these hold across cells.
constexpr float kDepthD = -0.1f;
constexpr float kDepthB = -0.2f;
constexpr float kDepthF = -0.3f;
constexpr float kDepthUn = -0.4f;
constexpr float kDepthItem = -0.5f;
constexpr float kDepthUp = -0.6f;
constexpr float kDepthT = -0.7f;
// Numbers, focus and arrows lie nearer than every panel and piece, so a large drawing from a
// neighbouring cell can't hide them.
constexpr float kDepthNumbers = -0.8f;
constexpr float kDepthFocus = -0.9f;
constexpr float kDepthDrops = -1.0f;

constexpr float kPieceShare = 0.86f;
constexpr float kBadgeShare = 0.4f;

SpriteRenderer& AddLayerImage(GameObject& cell, const char* name, float z) {
    GameObject& object = cell.AddChild(name, {}, z);
    SpriteRenderer& image = object.Add<SpriteRenderer>();
    image.sizing = SpriteRenderer::Sizing::Fit;
    object.SetActive(false);
    return image;
}

void Show(SpriteRenderer& image, Sprite sprite, Vec2 size, Vec2 offset = {}) {
    image.sprite = sprite;
    image.size = size;
    image.Object().localPosition.x = offset.x;
    image.Object().localPosition.y = offset.y;
    // A sprite that converts to false switches the image off, so a layer without a drawing shows
    // nothing.
    image.Object().SetActive(static_cast<bool>(sprite));
}

void Hide(SpriteRenderer& image) {
    image.Object().SetActive(false);
}

}  // namespace

void EBoard::Build(float side) {
    m_Side = side;
    GameObject& cell = Object();
    PointerArea& area = cell.Add<PointerArea>(Vec2{side, side});
    // The right button erases, so the area has to report more than the left one.
    area.takesEveryButton = true;
    area.onDown.Subscribe(*this, [this](const Pointer& pointer) { OnPointerDown(pointer); });
    area.onEnter.Subscribe(*this, [this](const Pointer& pointer) { OnPointerEnter(pointer); });
    area.onExit.Subscribe(*this, [this](const Pointer&) { MouseOver = false; });
    area.onWheel.Subscribe(*this, [this](const Pointer& pointer) { Wheel(pointer.wheel); });

    PanelD_Img = &AddLayerImage(cell, "PanelD_Img", kDepthD);
    PanelB_Img = &AddLayerImage(cell, "PanelB_Img", kDepthB);
    PanelF_Img = &AddLayerImage(cell, "PanelF_Img", kDepthF);
    PanelUn_Img = &AddLayerImage(cell, "PanelUn_Img", kDepthUn);
    // The second image lies just in front of the first, yet still behind the piece at -0.5.
    PanelUn_Img_Sub = &AddLayerImage(cell, "PanelUn_Img_Sub", kDepthUn - 0.01f);
    Item_Img = &AddLayerImage(cell, "Item_Img", kDepthItem);
    // The badge is a child of the piece's image and fills its corner. In a cell 80 wide the piece
    // is 68.8 and the badge 32, so an offset of (0.86 - 0.4) / 2 * 80 = 18.4 puts its edge at 18.4
    // + 16 = 34.4, half the piece.
    Item_Img_Random =
        &AddSprite(Item_Img->Object(), EditorLooks::OfRandomColour(),
                   Vec2{side, -side} * (kPieceShare - kBadgeShare) / 2.0f, Vec2{side, side} * kBadgeShare);
    Item_Img_Random->Object().localPosition.z = -0.001f;
    PanelUp_Img = &AddLayerImage(cell, "PanelUp_Img", kDepthUp);
    PanelT_Img = &AddLayerImage(cell, "PanelT_Img", kDepthT);
    Etc_Img = &AddLayerImage(cell, "Etc_Img", kDepthFocus);
    // Size and place are set once here. Showing the sprite also switches it on, so it is hidden
    // again straight away.
    Show(*Etc_Img, EditorLooks::OfFocus(), Vec2{side, side} * 0.55f, Vec2{side, -side} * 0.2f);
    Hide(*Etc_Img);

    const TextStyle numbers = Kit::Outlined(side * 0.32f);
    PanelB_Text = &AddLabel(cell, {}, Kit::Aligned(numbers, TextAlign::Left), Vec2{-side, -side} * 0.42f);
    PanelB_Text->Object().localPosition.z = kDepthNumbers;
    PanelT_Text = &AddLabel(cell, {}, numbers, {0, side * 0.05f}, Vec2{side, side} * 0.6f);
    PanelT_Text->Object().localPosition.z = kDepthNumbers;

    GameObject& drops = cell.AddChild("Drop_EBoard", {}, kDepthDrops);
    Drop_EBoard = &drops.Add<DropEBoard>();
    Drop_EBoard->Build(drops, side);
    drops.SetActive(false);
}

void EBoard::Awake() {
    Edit_Mgr = &EditorManager::Instance();
}

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    // Cells count row by row: with a side of 9, x 3 and y 2 give 3 + 9 * 2 = 21. The stage's lists
    // and a stele's anchor use this index.
    INDEX = x + Stage::kSide * y;
}

void EBoard::Reset() {
    // Reset may come before Awake has set the manager.
    if (Edit_Mgr == nullptr) Edit_Mgr = &EditorManager::Instance();
    CCS = &Edit_Mgr->CSD;
    // Only what the cell shows is cleared. Reset doesn't call SaveCopyData, so the stage keeps its
    // data.
    ClearLayers();
    Item_Comp.reset();
    PanelB_Value = PanelT_Value = 0;
    m_ConveyerBeltInfo = {};
    Drop_EBoard->DeleteDropImage();
    Hide(*Etc_Img);
    ShowLayers();
}

void EBoard::ClearLayers() {
    // The piece, both numbers and the belt's data are not layers; Reset clears those itself.
    for (auto* layer : {&PanelD_Comp, &PanelB_Comp, &PanelF_Comp, &PanelUn_Comp, &PanelUp_Comp, &PanelT_Comp})
        layer->reset();
}

void EBoard::ShowLayers() {
    const Vec2 cell{m_Side, m_Side};
    const auto show = [&](SpriteRenderer& image, const std::optional<PanelLayer>& layer) {
        if (!layer) return Hide(image);
        // A drawing that spans several cells is centred on them all.
        const Vec2 span = EditorLooks::SpanOf(*layer);
        // For a span of 2 by 2 and a side of 80, the drawing is 160 by 160 and moves by (40, -40),
        // from the middle of the anchor cell to the middle of all four.
        Show(image, EditorLooks::OfPanel(*layer, INDEX), cell * span,
             (span - 1.0f) * Vec2{m_Side, -m_Side} / 2.0f);
    };
    show(*PanelD_Img, PanelD_Comp);
    // A stele is drawn whole from its anchor; its other cells show only the anchor's number.
    show(*PanelB_Img, PanelB_Value == INDEX ? PanelB_Comp : std::optional<PanelLayer>{});
    show(*PanelF_Img, PanelF_Comp);
    show(*PanelUp_Img, PanelUp_Comp);
    show(*PanelT_Img, PanelT_Comp);
    // A belt is drawn from m_ConveyerBeltInfo, not from its layer alone, so it has its own path.
    if (PanelUn_Comp && PanelUn_Comp->type == PanelType::ConveyerBelt) {
        ShowBelt();
    } else {
        show(*PanelUn_Img, PanelUn_Comp);
        // The same image serves belts and blocks, so a block starts from no turn and plain scale,
        // with the second image off.
        PanelUn_Img->Object().localRotation = 0;
        PanelUn_Img->Object().localScale = {1, 1};
        Hide(*PanelUn_Img_Sub);
    }

    if (Item_Comp) {
        Show(*Item_Img, EditorLooks::OfItem(*Item_Comp), cell * kPieceShare);
        const ItemKind* kind = ItemKind::Find(Item_Comp->type);
        // A plain piece of random colour gets no badge; only other matching kinds do.
        const bool coloured = kind != nullptr && kind->flags.Match && Item_Comp->type != ItemType::Normal;
        Item_Img_Random->Object().SetActive(coloured && Item_Comp->color == ColorType::Rnd);
    } else {
        Hide(*Item_Img);
    }

    // Every cell of the stele shows its anchor's index, the anchor included, which tells whose
    // cell it is.
    PanelB_Text->text = PanelB_Comp ? std::to_string(PanelB_Value) : std::string{};
    const bool isWarp =
        PanelT_Comp && (PanelT_Comp->type == PanelType::Warp_In || PanelT_Comp->type == PanelType::Warp_Out);
    PanelT_Text->text = isWarp ? std::to_string(PanelT_Value) : std::string{};
}

void EBoard::ShowDrops(bool show) {
    Drop_EBoard->Object().SetActive(show);
}

// ---- The pointer ----

void EBoard::OnPointerDown(const Pointer& pointer) {
    // Leaving before isDown is written means that a middle press starts no drag.
    if (pointer.button == PointerButton::Middle) return;
    *isDown = true;
    *isLeftDown = pointer.button == PointerButton::Primary;
    if (*isLeftDown) {
        ListEboard_Add();
        Paint();
    } else {
        Erase();
    }
}

void EBoard::OnPointerEnter(const Pointer& pointer) {
    MouseOver = true;
    // Both tests are needed: isDown says that the press began on a cell, and held that the button
    // is still down.
    if (Edit_Mgr->SelectComp() == nullptr || !*isDown || !pointer.held) return;
    if (*isLeftDown) {
        ListEboard_Add();
        Paint();
    } else {
        Erase();
    }
}

void EBoard::Paint() {
    const Comp* selected = Edit_Mgr->SelectComp();
    if (selected == nullptr) return;
    // Each entry class passes its own CompType to the base, so the type tells which cast is right.
    switch (selected->m_CompType) {
        case CompType::Item: return SetItem(static_cast<const ItemComp*>(selected)->Layer(), true);
        case CompType::Panel: return SetPanel_Click(static_cast<const PanelComp*>(selected)->Layer());
        case CompType::Drop: return SetDropDir(static_cast<const DropComp*>(selected)->m_DropDir, true);
        case CompType::Etc: return SetEtc(static_cast<const EtcComp*>(selected)->m_EtcType);
    }
}

void EBoard::Erase() {
    const Comp* selected = Edit_Mgr->SelectComp();
    if (selected == nullptr) return;
    switch (selected->m_CompType) {
        case CompType::Item: return DeleteItem();
        case CompType::Panel: return DeletePanel(static_cast<const PanelComp*>(selected)->Layer());
        case CompType::Drop: return DeleteDropDir();
        case CompType::Etc: return DeleteEtc(static_cast<const EtcComp*>(selected)->m_EtcType);
    }
}

void EBoard::ListEboard_Add() {
    // A drag that comes back to a cell doesn't list it again, so the cell keeps the place of its
    // first entry. Belts are linked from this order.
    if (std::ranges::find(*List_EBoard, this) == List_EBoard->end()) List_EBoard->push_back(this);
}

void EBoard::ListEboard_Clear() {
    List_EBoard->clear();
}

EBoard* EBoard::Other(int index) const {
    return Edit_Mgr->GetEBoard(index);
}

// ---- Writing the stage ----

void EBoard::SaveCopyData() {
    Stage& stage = *CCS;
    // A stage with a short list is filled up with U. Entries that it already has stay as they are.
    if (stage.DropDirs.size() < Stage::kCellCount) stage.DropDirs.resize(Stage::kCellCount, {DROP_DIR::U});
    // DropComps gives U when no arrow is on, so the stored list is never empty.
    stage.DropDirs[INDEX] = Drop_EBoard->DropComps();

    std::vector<PanelData>& layers = stage.panels[INDEX].listinfo;
    // The cell's list is rebuilt whole, so an erased layer vanishes from the stage without being
    // searched for.
    layers.clear();
    // The returned pointer holds only until the next write, because a growing vector may move its
    // elements.
    const auto write = [&](const std::optional<PanelLayer>& layer, int value) -> PanelData* {
        if (!layer) return nullptr;
        return &layers.emplace_back(
            PanelData{.paneltype = layer->type, .defence = layer->defence, .value = value});
    };
    // The layers go in from bottom to top. Only a stele and the T layer carry a value: the
    // anchor's index and the warp's number.
    write(PanelD_Comp, 0);
    write(PanelB_Comp, PanelB_Value);
    write(PanelF_Comp, 0);
    // The belt's data is added at once, while the pointer from write still holds.
    if (PanelData* under = write(PanelUn_Comp, 0);
        under != nullptr && under->paneltype == PanelType::ConveyerBelt)
        under->addData = DataManager::Serialize(m_ConveyerBeltInfo);
    write(PanelUp_Comp, 0);
    write(PanelT_Comp, PanelT_Value);

    // An empty cell is stored as None in both lists, so no old colour stays behind.
    stage.items[INDEX] = Item_Comp ? Item_Comp->type : ItemType::None;
    stage.colors[INDEX] = Item_Comp ? Item_Comp->color : ColorType::None;
    // This comes last, so that the tally sees the cell as it now is.
    Edit_Mgr->TextInfoUpdate();
}

}  // namespace snackvolt
