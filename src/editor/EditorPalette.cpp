// The editor's palette: the groups of what can be painted, a box for each, and under each box an extension
// with the rest of its group.

#include <fmt/core.h>

#include "core/kit/Buttons.h"
#include "core/kit/Frame.h"
#include "core/stage/SteleType.h"
#include "editor/Comp.h"
#include "editor/CompManager.h"
#include "editor/EditorLayout.h"
#include "editor/EditorLooks.h"
#include "editor/EditorManager.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt::EditorLayout {
namespace {

using enum PanelType;

// Boxes of 72 at a pitch of 84 leave gaps of 12, and entries of 56 at a pitch of 64 leave gaps of
// 8. A full row of nine entries takes 9 * 64 = 576.
constexpr float kBox = 72;
constexpr float kBoxPitch = 84;
constexpr int kBoxesInRow = 9;
constexpr float kEntry = 56;
constexpr float kEntryPitch = 64;
constexpr int kEntriesInRow = 9;

// The order of the entries in each coloured group, the random colour first. Seven entries fit in
// one row of an extension.
constexpr ColorType kColours[] = {ColorType::Rnd,  ColorType::RED,    ColorType::YELLOW, ColorType::GREEN,
                                  ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};

/// What one entry of the palette paints.
struct Entry {
    // Decides which of the other fields count: item for Item, panel and sort for Panel, drop for
    // Drop. Etc reads none of them.
    CompType type = CompType::Item;
    ItemLayer item;
    PanelLayer panel;
    PanelSort sort = PanelSort::Default;
    DROP_DIR drop = DROP_DIR::U;
};

// Becomes one box of the palette and the extension under it; the name also goes into the names of
// their objects.
struct Group {
    std::string name;
    std::vector<Entry> entries;
};

// Relies on Entry's default type, Item. A piece without a colour gets None here, whereas an
// ItemLayer left to its own default would be Rnd.
Entry Piece(ItemType type, ColorType color = ColorType::None) {
    return {.item = {type, color}};
}

// With the default defence of -1 the entry shows no number, since NumberOf leaves out what is
// below 1.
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
    // Both ends are included: a `most` of 3 gives entries with defence 1, 2 and 3.
    Group group{std::move(name), {}};
    for (int defence = 1; defence <= most; ++defence)
        group.entries.push_back(PanelOf(type, sort, defence));
    return group;
}

// Goes through the whole enum, so a new type appears here as soon as IsFood accepts it.
Group Foods() {
    Group group{"Food", {}};
    for (const ItemType type : EnumUtil::GetValues<ItemType>())
        if (IsFood(type)) group.entries.push_back(Piece(type));
    return group;
}

Group Steles() {
    Group group{"Stele", {}};
    // The shape travels in the panel's defence, which is also how NumberOf comes to show it.
    for (const SteleType shape : EnumUtil::GetValues<SteleType>())
        group.entries.push_back(PanelOf(Stele, PanelSort::Bottom, static_cast<int>(shape)));
    return group;
}

Group Creators() {
    Group group{"Creator", {}};
    // Picks the creators by their numeric values, from Creator_Key_TimeBomb up to Creator_Food. A
    // creator numbered outside those two is left out, and any other panel type numbered between
    // them would be taken in.
    for (const PanelType type : EnumUtil::GetValues<PanelType>())
        if (type <= Creator_Food && type >= Creator_Key_TimeBomb)
            group.entries.push_back(PanelOf(type, PanelSort::Upper));
    return group;
}

Group Drops() {
    Group group{"Drop", {}};
    for (const DROP_DIR drop : EnumUtil::GetValues<DROP_DIR>())
        group.entries.push_back({.type = CompType::Drop, .drop = drop});
    return group;
}

// The order here is the order of the boxes, nine to a row. "Normal" has to stay first, because
// AddPalette takes the first box as the one that the editor starts out painting with.
std::vector<Group> PaletteGroups() {
    using enum ItemType;
    using enum PanelSort;
    return {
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
        Foods(),
        {"Cell",
         {PanelOf(Default_Full, Default), PanelOf(Default_Empty, Default), PanelOf(Creator_Empty, Default)}},
        Steles(),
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
        Creators(),
        {"Marker",
         {PanelOf(Warp_In, Top, 1), PanelOf(Warp_Out, Top, 1), PanelOf(FoodArrive, Top, 1),
          PanelOf(JellyBearStart, Top, 1)}},
        Drops(),
        {"Focus", {{.type = CompType::Etc}}},
    };
}

/// What the number in an entry's corner says: its layers, locks or stele shape.
std::string NumberOf(const Entry& entry) {
    if (entry.type != CompType::Panel || entry.panel.defence < 1) return {};
    const PanelType type = entry.panel.type;
    // These carry a defence of 1 or more that is not shown as a number. It still reaches OfPanel
    // for the drawing and PanelComp for the painting.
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
    // The switch returns for each CompType; this only gives the function a value at its end.
    return {};
}

// Makes the component that stands for the entry, of the class that fits its type. Etc leaves the
// switch and becomes Focus, the only EtcType there is.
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
    // Everything scales with `side`. For a box of 72 the drawing is 64.8 wide, the badge is 28.8
    // wide at (21.6, -21.6) and the number sits at (21.6, 21.6). Badge and number are children of
    // the drawing, so they move and hide with it.
    SpriteRenderer& image = AddIcon(object, sprite, {}, side * 0.9f);
    GameObject& badge =
        AddIcon(image.Object(), EditorLooks::OfRandomColour(), Vec2{side, -side} * 0.3f, side * 0.4f)
            .Object();
    // AddGroup finds the badge and the number by these names and uses the results unchecked, so
    // the names must match there. That is also why the badge is made even when it starts hidden.
    badge.name = "Badge";
    badge.SetActive(randomBadge);
    Label& label =
        AddLabel(image.Object(), std::move(number), Kit::Outlined(side * 0.36f), Vec2{side, side} * 0.3f);
    label.Object().name = "Number";
    return image;
}

// A bomb of random colour wears the badge; a red bomb and a plain piece of random colour don't.
bool WearsRandomBadge(const Entry& entry) {
    return entry.type == CompType::Item && entry.item.color == ColorType::Rnd &&
           entry.item.type != ItemType::Normal;
}

// The action is left empty, so the caller has to set onPress on the button it gets back.
Button& AddTapArea(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    return Kit::AddTapArea(parent, {std::move(name), {}}, position, size);
}

/// A box of the palette at `position` in the palette's space, whose origin is at `origin`.
void AddGroup(GameObject& palette, Vec2 origin, GameObject& extensions, const Group& group, Vec2 position) {
    GameObject& box = palette.AddChild(group.name, position);
    CompManager& manager = box.Add<CompManager>();
    manager.m_Name = group.name;
    manager.m_Toggle = &AddSprite(box, "ui_well", {}, Vec2{kBox, kBox});
    // Starts without sprite, badge or number. The manager keeps pointers to all three parts, so
    // that the box can show a different entry later.
    manager.m_ToggleImage = &AddLook(box, {}, false, {}, kBox);
    manager.m_ToggleBadge = manager.m_ToggleImage->Object().FindChild("Badge")->Find<SpriteRenderer>();
    manager.m_ToggleNumber = manager.m_ToggleImage->Object().FindChild("Number")->Find<Label>();
    Button& button = AddTapArea(box, "CompManager.OnClick#" + group.name, {}, Vec2{kBox, kBox});
    button.takesEveryButton = true;
    button.onPress = [&manager] { manager.OnClick(); };

    // The extension opens under its box, as far right as the palette allows.
    const int count = static_cast<int>(group.entries.size());
    const int columns = std::min(count, kEntriesInRow);
    // Rounds up: 7 entries make 7 columns and 1 row, a panel of 464 by 80, while 12 make 9 columns
    // and 2 rows, 592 by 144.
    const int rows = (count + kEntriesInRow - 1) / kEntriesInRow;
    const Vec2 size{columns * kEntryPitch + 16, rows * kEntryPitch + 16};
    // How far the extension's centre may lie from kRightCentre before its edge leaves the palette.
    // It must not be negative, as std::clamp needs its lower bound first, so the widest extension,
    // 592, has to fit in kRightWidth.
    const float half = kRightWidth / 2 - size.x / 2;
    // The extensions are not children of the palette, so the box's position has to be moved by the
    // palette's origin.
    const Vec2 under = origin + position;
    const float x = std::clamp(under.x, kRightCentre - half, kRightCentre + half);
    // The extension's top edge meets the box's bottom edge: one that is 80 high has its centre 36
    // + 40 = 76 below the box's.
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
                // A tap puts the entry in the box, makes it the one that paints, and then closes
                // the extension.
                manager.SetShowComp(&comp);
                manager.SetSelectComp(&comp);
                manager.SetShowExtension(false);
            };
    }
    // Hidden until its box opens it. The calls below come after the loop, when all entries and
    // their drawings exist and m_Extension is set.
    extension.SetActive(false);
    manager.SetTotalComp();
    manager.SetFirstComp();
}

}  // namespace

void AddPalette(GameObject& root, GameObject& extensions, EditorManager& editor) {
    const std::vector<Group> groups = PaletteGroups();
    // The 33 groups take (33 + 8) / 9 = 4 rows, which makes the panel 4 * 84 + 56 = 392 high.
    const int rows = (static_cast<int>(groups.size()) + kBoxesInRow - 1) / kBoxesInRow;
    const Vec2 size{kRightWidth, rows * kBoxPitch + 56};
    // The top edge stays at 348 whatever the height, so more rows extend the panel downwards. At a
    // height of 392 its centre is at 152.
    GameObject& palette = Kit::AddPanel(root, {kRightCentre, 348 - size.y / 2}, size);
    editor.m_Chosen = &AddLabel(palette, {}, Kit::Aligned(Kit::Ink(24), TextAlign::Left),
                                {-size.x / 2 + 24, size.y / 2 - 26}, {size.x - 48, 30});
    // The middle of the top left box, from the panel's centre: with four rows, (-336, 108). The
    // last of 33 groups, index 32, is in column 5 of row 3, at (84, -144).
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

}  // namespace snackvolt::EditorLayout
