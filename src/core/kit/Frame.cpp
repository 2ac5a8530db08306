/*
 * Draws dialog frames and the titled or plain grounds inside them. AddFrame lays the sheet, crowns
 * it with an awning or a ribbon, and returns the title, the free area and the corner; the overload
 * with a Click puts a close button at that corner. Coordinates start at the parent's middle, with
 * y growing upwards.
 */
#include "core/kit/Frame.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt::Kit {

namespace {

constexpr float kAwningOverhang = 25;
constexpr float kAwningHeight = 130;
constexpr float kPlateHeight = 96;
constexpr float kRibbonHeight = 112;
constexpr float kRibbonTail = 62;

Label& AddAwning(GameObject& parent, Caption title, float width, float top) {
    AddSprite(parent, "ui_awning", {0, top - 20}, Vec2{width + 2 * kAwningOverhang, kAwningHeight});
    // The plate stops growing at 420, which a frame 600 wide just reaches. A frame of 500 gets a
    // plate of 320.
    return AddPlate(parent, std::move(title), {0, top + 20}, std::min(width - 180, 420.0f));
}

// Call it for ribbons only: Header::Awning would come out as red.
Tone RibbonTone(Header header) {
    if (header == Header::TealRibbon) return Tone::Teal;
    return header == Header::PurpleRibbon ? Tone::Purple : Tone::Red;
}

}  // namespace

Frame AddFrame(GameObject& parent, Vec2 size, Caption title, Header header) {
    SpriteRenderer& sheet = AddSprite(parent, "ui_frame", {}, size);
    const Vec2 half = size / 2.0f;
    // For a size of 600 by 800 this runs from (-250, -345) to (250, 310).
    Frame frame{.inside = {-half + Vec2{50, 55}, half - Vec2{50, 90}}, .sheet = &sheet};
    if (header == Header::Awning) {
        frame.title = &AddAwning(parent, std::move(title), size.x, half.y);
        // Under an awning the corner lies 22 above the sheet's top edge, level with the header;
        // with a ribbon it lies 22 below it.
        frame.corner = half + Vec2{-22, 22};
    } else {
        frame.title = &AddRibbon(parent, RibbonTone(header), std::move(title), {0, half.y - 14}, size.x - 90);
        frame.corner = half - Vec2{22, 22};
    }
    return frame;
}

Frame AddFrame(GameObject& parent, Vec2 size, Caption title, Click close, Header header) {
    const Frame frame = AddFrame(parent, size, std::move(title), header);
    AddCloseButton(parent, std::move(close), frame.corner);
    return frame;
}

// Meant for the three tones that have a drawing. Any other gets the red ribbon, though its
// lettering keeps that tone's own rim.
Label& AddRibbon(GameObject& parent, Tone tone, Caption caption, Vec2 position, float width) {
    const Sprite sprite = tone == Tone::Teal     ? "ui_ribbon_teal"
                          : tone == Tone::Purple ? "ui_ribbon_purple"
                                                 : "ui_ribbon_red";
    GameObject& ribbon = AddSprite(parent, sprite, position, Vec2{width, kRibbonHeight}).Object();
    // The tails are left free of letters: a ribbon 510 wide leaves 386 for the caption.
    return AddText(ribbon, std::move(caption), Outlined(kTitle.size, RimOf(tone)), {0, 12},
                   {width - 2 * kRibbonTail, 66});
}

Label& AddPlate(GameObject& parent, Caption caption, Vec2 position, float width) {
    GameObject& plate = AddSprite(parent, "ui_plate", position, Vec2{width, kPlateHeight}).Object();
    return AddText(plate, std::move(caption), Outlined(kTitle.size, Color::Hex(0x4a2208)), {0, 4},
                   {width - 64, 68});
}

GameObject& AddPanel(GameObject& parent, Vec2 position, Vec2 size) {
    return AddSprite(parent, "ui_panel", position, size).Object();
}

GameObject& AddWell(GameObject& parent, Vec2 position, Vec2 size) {
    return AddSprite(parent, "ui_well", position, size).Object();
}

GameObject& AddCard(GameObject& parent, Vec2 position, Vec2 size) {
    return AddSprite(parent, "ui_card", position, size).Object();
}

}  // namespace snackvolt::Kit
