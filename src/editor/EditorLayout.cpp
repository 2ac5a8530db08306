// The editor's scene: the grid on the left; the buttons, the palette, the spawn toggles and the tally on the
// right; what the mouse does along the bottom.

#include <fmt/core.h>

#include "core/kit/Buttons.h"
#include "core/kit/Frame.h"
#include "editor/Comp.h"
#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorLooks.h"
#include "editor/EditorManager.h"
#include "editor/EditorScene.h"
#include "engine/graphics/Layer.h"
#include "engine/input/Input.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widgets.h"
#include "match/panels/PanelKind.h"

namespace snackvolt {
namespace {

using enum PanelType;
using Kit::Tone;

constexpr int kGroundDepth = 0;
constexpr int kExtensionDepth = 1;
constexpr int kDialogDepth = 2;

constexpr float kCell = 80;
constexpr Vec2 kBoardCentre{-405, -20};
constexpr float kTop = 438;
constexpr float kBoardSide = 9 * kCell + 40;

constexpr float kBox = 72;
constexpr float kBoxPitch = 84;
constexpr int kBoxesInRow = 9;
constexpr float kEntry = 56;
constexpr float kEntryPitch = 64;
constexpr int kEntriesInRow = 9;

constexpr float kRightCentre = 395;
constexpr float kRightWidth = 780;

constexpr const char* kHelp =
    "Left button: paint   Right button: erase   Hold and drag: go on over every cell   "
    "Wheel: turn the open side of a belt's start or end   Control + wheel: number a warp   "
    "Control + right button: leave no piece   Drop directions add up, so erase to replace one   "
    "Right-click a palette box for its other choices";

constexpr ColorType kColours[] = {ColorType::Rnd,  ColorType::RED,    ColorType::YELLOW, ColorType::GREEN,
                                  ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};

/// What one entry of the palette paints.
struct Entry {
    CompType type = CompType::Item;
    ItemLayer item;
    PanelLayer panel;
    PanelSort sort = PanelSort::Default;
    DROP_DIR drop = DROP_DIR::U;
};

struct Group {
    std::string name;
    std::vector<Entry> entries;
};

Entry Piece(ItemType type, ColorType color = ColorType::None) {
    return {.item = {type, color}};
}

Entry PanelOf(PanelType type, PanelSort sort, int defence = -1) {
    return {.type = CompType::Panel, .panel = {type, defence}, .sort = sort};
}

Group Coloured(std::string name, ItemType type) {
    Group group{std::move(name), {}};
    for (const ColorType color : kColours)
        group.entries.push_back(Piece(type, color));
    return group;
}

/// A panel with layers, or with a colour, from 1 to `most`.
Group Layered(std::string name, PanelType type, PanelSort sort, int most) {
    Group group{std::move(name), {}};
    for (int defence = 1; defence <= most; ++defence)
        group.entries.push_back(PanelOf(type, sort, defence));
    return group;
}

std::vector<Group> PaletteGroups() {
    using enum ItemType;
    using enum PanelSort;
    std::vector<Group> groups = {
        Coloured("Normal", Normal),
        Coloured("Butterfly", Butterfly),
        Coloured("Line_X", Line_X),
        Coloured("Line_Y", Line_Y),
        Coloured("Line_C", Line_C),
        Coloured("Bomb", Bomb),
        {"Colourless", {Piece(Rainbow), Piece(Ghost), Piece(BonusCross), Piece(BonusBomb)}},
        {"Donut", {Piece(Donut), Piece(Spiral)}},
        Coloured("JellyBear", JellyBear),
        Coloured("TimeBomb", TimeBomb),
        Coloured("Mystery", Mystery),
        Coloured("Chameleon", Chameleon),
        Coloured("VurevAzu", VurevAzu),
        Coloured("Key", ItemType::Key),
        {"Food", {}},
        {"Cell",
         {PanelOf(Default_Full, Default), PanelOf(Default_Empty, Default), PanelOf(Creator_Empty, Default)}},
        {"Stele", {}},
        {"Floor",
         {PanelOf(Jam, PanelSort::Floor), PanelOf(Wafer_floor, PanelSort::Floor, 1),
          PanelOf(Wafer_floor, PanelSort::Floor, 2), PanelOf(Wafer_floor, PanelSort::Floor, 3),
          PanelOf(Stele_Hide, PanelSort::Floor, 1), PanelOf(Stele_Hide, PanelSort::Floor, 2),
          PanelOf(Stele_Hide, PanelSort::Floor, 3)}},
        {"Fixed",
         {PanelOf(Fixed_Block, Under), PanelOf(MagicColor, Under), PanelOf(IceCream_Creator, Under)}},
        Layered("Bread_Block", Bread_Block, Under, 5),
        Layered("IceCream_Block", IceCream_Block, Under, 3),
        Layered("Cracker", Cracker, Under, 7),
        Layered("S_Tree", S_Tree, Under, 5),
        Layered("Ring", Ring, Under, 7),
        {"Cake", {PanelOf(Cake_A, Under, 3), PanelOf(BaubleTree_A, Under, 1)}},
        {"ConveyerBelt", {PanelOf(ConveyerBelt, Under)}},
        Layered("Lolly_Cage", Lolly_Cage, Upper, 3),
        Layered("Ice_Cage", Ice_Cage, Upper, 3),
        Layered("Bottle_Cage", Bottle_Cage, Upper, 6),
        {"Creator", {}},
        {"Marker",
         {PanelOf(Warp_In, Top, 1), PanelOf(Warp_Out, Top, 1), PanelOf(FoodArrive, Top, 1),
          PanelOf(JellyBearStart, Top, 1)}},
        {"Drop", {}},
        {"Focus", {{.type = CompType::Etc}}},
    };
    for (Group& group : groups) {
        if (group.name == "Food")
            for (int food = 0; food < 6; ++food)
                group.entries.push_back(Piece(static_cast<ItemType>(static_cast<int>(Misson_Food1) + food)));
        if (group.name == "Stele")
            for (int shape = 1; shape <= 5; ++shape)
                group.entries.push_back(PanelOf(Stele, Bottom, shape));
        if (group.name == "Creator")
            for (int creator = -20; creator >= -28; --creator)
                group.entries.push_back(PanelOf(static_cast<PanelType>(creator), Upper));
        if (group.name == "Drop")
            for (const DROP_DIR drop : EnumUtil::GetValues<DROP_DIR>())
                group.entries.push_back({.type = CompType::Drop, .drop = drop});
    }
    return groups;
}

/// What the number in an entry's corner says: its layers, locks or stele shape.
std::string NumberOf(const Entry& entry) {
    if (entry.type != CompType::Panel || entry.panel.defence < 1) return {};
    const PanelType type = entry.panel.type;
    if (type == Cracker || type == Ring || type == FoodArrive || type == JellyBearStart || type == Warp_In ||
        type == Warp_Out || type == Cake_A || type == BaubleTree_A)
        return {};
    return std::to_string(entry.panel.defence);
}

Sprite SpriteOf(const Entry& entry) {
    switch (entry.type) {
        case CompType::Item: return EditorLooks::OfItem(entry.item);
        case CompType::Panel: return EditorLooks::OfPanel(entry.panel);
        case CompType::Drop: return EditorLooks::OfDrop(entry.drop);
        case CompType::Etc: return EditorLooks::OfFocus();
    }
    return {};
}

Comp& AddComp(GameObject& object, const Entry& entry) {
    switch (entry.type) {
        case CompType::Item: return object.Add<ItemComp>(entry.item);
        case CompType::Panel: return object.Add<PanelComp>(entry.panel.type, entry.sort, entry.panel.defence);
        case CompType::Drop: return object.Add<DropComp>(entry.drop);
        case CompType::Etc: break;
    }
    return object.Add<EtcComp>(EtcType::Focus);
}

/// An entry's drawing, with the badge of a random colour and its number, under `object`.
SpriteRenderer& AddLook(GameObject& object, Sprite sprite, bool randomBadge, std::string number, float side) {
    SpriteRenderer& image = AddIcon(object, sprite, {}, side * 0.9f);
    GameObject& badge =
        AddIcon(image.Object(), EditorLooks::OfRandomColour(), Vec2{side, -side} * 0.3f, side * 0.4f)
            .Object();
    badge.name = "Badge";
    badge.SetActive(randomBadge);
    Label& label =
        AddLabel(image.Object(), std::move(number), Kit::Outlined(side * 0.36f), Vec2{side, side} * 0.3f);
    label.Object().name = "Number";
    return image;
}

bool WearsRandomBadge(const Entry& entry) {
    return entry.type == CompType::Item && entry.item.color == ColorType::Rnd &&
           entry.item.type != ItemType::Normal;
}

Button& AddTapArea(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    return Kit::AddTapArea(parent, {std::move(name), {}}, position, size);
}

/// A box of the palette at `position` in the palette's space, whose origin is at `origin`.
void AddGroup(GameObject& palette, Vec2 origin, GameObject& extensions, const Group& group, Vec2 position) {
    GameObject& box = palette.AddChild(group.name, position);
    CompManager& manager = box.Add<CompManager>();
    manager.m_Name = group.name;
    manager.m_Toggle = &AddSprite(box, "ui_well", {}, Vec2{kBox, kBox});
    manager.m_ToggleImage = &AddLook(box, {}, false, {}, kBox);
    manager.m_ToggleBadge = manager.m_ToggleImage->Object().FindChild("Badge")->Find<SpriteRenderer>();
    manager.m_ToggleNumber = manager.m_ToggleImage->Object().FindChild("Number")->Find<Label>();
    Button& button = AddTapArea(box, "CompManager.OnClick#" + group.name, {}, Vec2{kBox, kBox});
    button.takesEveryButton = true;
    button.onPress = [&manager] { manager.OnClick(); };

    // The extension opens under its box, as far right as the palette allows.
    const int count = static_cast<int>(group.entries.size());
    const int columns = std::min(count, kEntriesInRow);
    const int rows = (count + kEntriesInRow - 1) / kEntriesInRow;
    const Vec2 size{columns * kEntryPitch + 16, rows * kEntryPitch + 16};
    const float half = kRightWidth / 2 - size.x / 2;
    const Vec2 under = origin + position;
    const float x = std::clamp(under.x, kRightCentre - half, kRightCentre + half);
    GameObject& extension =
        extensions.AddChild("Extension " + group.name, {x, under.y - kBox / 2 - size.y / 2});
    AddSprite(extension, "ui_panel", {}, size);
    manager.m_Extension = &extension;
    for (int index = 0; index < count; ++index) {
        const Entry& entry = group.entries[index];
        const Vec2 place = GridPosition(index, count, columns, {kEntryPitch, kEntryPitch});
        GameObject& object = extension.AddChild("Entry", place);
        Comp& comp = AddComp(object, entry);
        comp.m_Image = &AddLook(object, SpriteOf(entry), WearsRandomBadge(entry), NumberOf(entry), kEntry);
        AddTapArea(object, "CompManager.SetShowComp#" + comp.Describe(), {}, Vec2{kEntry, kEntry}).onPress =
            [&manager, &comp] {
                manager.SetShowComp(&comp);
                manager.SetSelectComp(&comp);
                manager.SetShowExtension(false);
            };
    }
    extension.SetActive(false);
    manager.SetTotalComp();
    manager.SetFirstComp();
}

void AddPalette(GameObject& root, GameObject& extensions, EditorManager& editor) {
    const std::vector<Group> groups = PaletteGroups();
    const int rows = (static_cast<int>(groups.size()) + kBoxesInRow - 1) / kBoxesInRow;
    const Vec2 size{kRightWidth, rows * kBoxPitch + 56};
    GameObject& palette = Kit::AddPanel(root, {kRightCentre, 348 - size.y / 2}, size);
    editor.m_Chosen = &AddLabel(palette, {}, Kit::Aligned(Kit::Ink(24), TextAlign::Left),
                                {-size.x / 2 + 24, size.y / 2 - 26}, {size.x - 48, 30});
    const Vec2 first{-(kBoxesInRow - 1) * kBoxPitch / 2, size.y / 2 - 46 - kBoxPitch / 2};
    for (int index = 0; index < static_cast<int>(groups.size()); ++index) {
        const Vec2 place =
            first + Vec2{(index % kBoxesInRow) * kBoxPitch, -(index / kBoxesInRow) * kBoxPitch};
        AddGroup(palette, {palette.localPosition.x, palette.localPosition.y}, extensions, groups[index],
                 place);
    }
    // The editor starts out painting plain pieces.
    CompManager& plain = *palette.FindInChildren<CompManager>();
    plain.SetSelectComp(plain.ShowComp);
}

constexpr const char* kToggleNames[] = {"Default",  "Food",    "Spiral",    "Donut",
                                        "TimeBomb", "Mystery", "Chameleon", "Key"};

Toggle& AddTick(GameObject& parent, std::string name, Vec2 position, float side) {
    GameObject& box = AddSprite(parent, "ui_checkbox", position, Vec2{side, side}).Object();
    box.name = std::move(name);
    SpriteRenderer& tick = AddSprite(box, "ui_tick", Vec2{side, side} * 0.08f, Vec2{side, side} * 0.9f);
    return box.Add<Toggle>(tick, Toggle::Faces{"ui_tick", {}}, false);
}

void AddToggles(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{560, 350};
    constexpr float kPitch = 34;
    constexpr float kTick = 28;
    GameObject& panel = Kit::AddPanel(root, {kSize.x / 2 + 5, -225}, kSize);
    const float top = kSize.y / 2 - 32;
    const float left = -kSize.x / 2 + 24;
    const float firstColumn = left + 200;

    AddLabel(panel, "Spawns in", Kit::Aligned(Kit::Ink(20), TextAlign::Left), {left, top}, {92, 28});
    editor.ToggleSwitchText = &AddLabel(panel, "X", Kit::Outlined(26), {left + 168, top});
    AddLabel(panel, "All", Kit::Ink(20), {firstColumn, top});
    GameObject& switchObject = AddSprite(panel, "ui_switch_on", {left + 128, top}, Vec2{60, 28}).Object();
    switchObject.name = "EditorManager.ToggleSwitch";
    SpriteRenderer& switchFace = *switchObject.Find<SpriteRenderer>();
    editor.ToggleSwitch =
        &switchObject.Add<Toggle>(switchFace, Toggle::Faces{"ui_switch_on", "ui_switch_off"}, true);
    for (int column = 0; column < 9; ++column)
        AddLabel(panel, std::to_string(column + 1), Kit::Ink(20), {firstColumn + kPitch * (column + 1), top});

    for (int row = 0; row < EditorManager::kToggleRows; ++row) {
        const float y = top - kPitch * (row + 1) + 2;
        AddLabel(panel, kToggleNames[row], Kit::Aligned(Kit::Ink(22), TextAlign::Left), {left, y}, {130, 28});
        Toggle& all =
            AddTick(panel, fmt::format("EditorManager.clickAllCheckToggle#{}", row), {firstColumn, y}, kTick);
        all.onChanged = [&editor, row](bool) { editor.clickAllCheckToggle(row); };
        editor.AllCheckGroups[row] = &all;
        for (int column = 0; column < 9; ++column)
            editor.List_Toggle[row].push_back(&AddTick(panel,
                                                       fmt::format("EditorManager.Toggle#{},{}", row, column),
                                                       {firstColumn + kPitch * (column + 1), y}, kTick));
    }
}

void AddTally(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{210, 350};
    constexpr int kLines = 12;
    constexpr float kPitch = 22;
    GameObject& panel = Kit::AddPanel(root, {800 - 10 - kSize.x / 2, -225}, kSize);
    AddLabel(panel, "Tally", Kit::Ink(24), {0, kSize.y / 2 - 30});
    const float left = -kSize.x / 2 + 18;
    const float right = kSize.x / 2 - 18;
    for (int line = 0; line < kLines; ++line) {
        const float y = kSize.y / 2 - 66 - line * kPitch;
        editor.TextInfo.push_back(&AddLabel(panel, {}, Kit::Aligned(Kit::Ink(19), TextAlign::Left), {left, y},
                                            {right - left - 36, kPitch}));
        editor.TextInfoCounts.push_back(
            &AddLabel(panel, {}, Kit::Aligned(Kit::Outlined(19, Kit::kCocoa, Kit::kGold), TextAlign::Right),
                      {right, y}, {34, kPitch}));
    }
}

void AddButtons(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{176, 72};
    struct Row {
        const char* name;
        const char* caption;
        Tone tone;
        void (EditorManager::*operation)();
    };
    const Row kRows[] = {{"EditorManager.NewStage", "New", Tone::Red, &EditorManager::NewStage},
                         {"EditorManager.LoadStage", "Load", Tone::Orange, &EditorManager::LoadStage},
                         {"EditorManager.SaveStage", "Save", Tone::Teal, nullptr},
                         {"EditorManager.PlayGame", "Play", Tone::Green, &EditorManager::PlayGame}};
    for (int index = 0; index < 4; ++index) {
        const Row& row = kRows[index];
        const auto operation = row.operation;
        Action action = operation != nullptr ? Action{[&editor, operation] { (editor.*operation)(); }}
                                             : Action{[&editor] { editor.SaveStage(); }};
        Kit::AddTextButton(root, {row.name, std::move(action)}, row.tone, row.caption,
                           {kRightCentre + (index - 1.5f) * (kSize.x + 14), kTop}, kSize);
    }
    GameObject& status = Kit::AddCard(root, {kRightCentre, 376}, {kRightWidth, 44});
    editor.m_Status = &AddLabel(status, {}, Kit::Ink(20), {}, {kRightWidth - 24, 40});
}

void AddConfirm(GameObject& root, EditorManager& editor) {
    GameObject& dialog = root.AddChild("Confirm");
    dialog.Add<Layer>(kDialogDepth);
    AddShade(dialog, Kit::kBackdrop);
    AddBlocker(dialog);
    const Kit::Frame frame = Kit::AddFrame(dialog, {600, 380}, "New stage");
    AddLabel(dialog,
             fmt::format("This writes an empty stage over stage {} of set {}.", editor.m_Stage,
                         static_cast<char>('A' + editor.m_Set)),
             Kit::Ink(30), {0, frame.inside.Centre().y + 50}, {frame.inside.Size().x, 110});
    const float y = frame.inside.min.y + 50;
    Kit::AddTextButton(dialog, SNACKVOLT_CLICK(editor, EditorManager, ConfirmNewStage), Tone::Red, "Replace",
                       {-130, y}, Kit::kSmallButtonSize);
    Kit::AddTextButton(dialog, {"EditorManager.KeepStage", [&dialog] { dialog.SetActive(false); }},
                       Tone::Teal, "Keep", {130, y}, Kit::kSmallButtonSize);
    dialog.SetActive(false);
    editor.m_Confirm = &dialog;
}

}  // namespace

void BuildEditorScene(GameObject& root) {
    Engine::Current().GetScreen().designSize = kEditorSize;
    GameObject& scene = root.AddChild("EditorMode");
    scene.Add<Layer>(kGroundDepth);
    EditorManager& editor = scene.Add<EditorManager>();
    editor.m_Start = EditorSession();
    editor.m_Set = editor.m_Start.set;
    editor.m_Stage = editor.m_Start.stage;
    editor.CellWidth = editor.CellHight = kCell;

    SpriteRenderer& ground = AddSprite(scene, "surround_pattern", {}, kEditorSize);
    ground.sizing = SpriteRenderer::Sizing::Tile;
    // A press that misses every cell ends a drag all the same.
    Input::Current().onPointerUp.Subscribe(editor, [](const Pointer&) {
        *EBoard::isDown = false;
        EBoard::ConveyerBeltSetting();
        EBoard::ListEboard_Clear();
    });

    AddLabel(scene, fmt::format("Stage {} of set {}", editor.m_Stage, static_cast<char>('A' + editor.m_Set)),
             Kit::kTitle, {kBoardCentre.x, kTop}, {kBoardSide, 56});
    GameObject& board = Kit::AddWell(scene, kBoardCentre, {kBoardSide, kBoardSide});
    editor.EditorField = &board.AddChild("EditorField", Vec2{-4 * kCell, 4 * kCell});

    GameObject& extensions = root.AddChild("Extensions");
    extensions.Add<Layer>(kExtensionDepth);
    AddButtons(scene, editor);
    AddPalette(scene, extensions, editor);
    AddToggles(scene, editor);
    AddTally(scene, editor);
    GameObject& help = Kit::AddCard(scene, {0, -446}, {1580, 56});
    AddLabel(help, kHelp, Kit::Ink(20), {}, {1540, 50}).wrap = true;
    AddConfirm(root, editor);
}

}  // namespace snackvolt
