/*
 * Builds ready-made buttons out of engine widgets. The visible kinds start in AddFace, which uses
 * up the Click and finds the face sprite; the builder then hangs icon and lettering under the
 * button's object and records each in ButtonParts. Positions inside a pill are measured from its
 * middle, so the left half is negative. AddTapArea goes its own way, with no face to draw.
 */
#include "core/kit/Buttons.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt::Kit {

namespace {

// A button is drawn with a thick lower edge, so the middle of its face lies above the middle of its sprite.
constexpr float kPillFaceLift = 7;
// Given for a button of kRoundButtonSide; AddIconButton scales it with the button.
constexpr float kRoundFaceLift = 4;
constexpr float kPillMargin = 24;

ButtonParts AddFace(GameObject& parent, Click click, Sprite face, Vec2 position, Vec2 size) {
    Button& button = AddButton(parent, std::move(click.name), face, position, size, std::move(click.action));
    GameObject& object = button.Object();
    // The face is looked up before the builders add an icon, so an icon's renderer can't be taken
    // for it.
    return {.object = &object, .button = &button, .face = object.FindInChildren<SpriteRenderer>()};
}

/// Lettering that fills the stretch of a pill from `left` to `right`.
Label& AddLettering(GameObject& pill, Caption caption, Tone tone, float height, float left, float right) {
    // The letters grow with the pill up to a height of 120, where 0.4 of it reaches the cap of 48.
    // A pill of 104 gets 41.6.
    const TextStyle style = Outlined(std::min(height * 0.4f, 48.0f), RimOf(tone));
    return AddText(pill, std::move(caption), style, {(left + right) / 2, kPillFaceLift},
                   {right - left, height - kPillMargin});
}

}  // namespace

Sprite FaceOf(std::string_view shape, Tone tone) {
    // The names stand in the order of Tone, whose value is the index. A new tone needs its name at
    // the same place here and its colour in RimOf.
    constexpr const char* kToneNames[] = {"green", "orange", "teal", "red", "purple", "grey"};
    return std::string{shape} + kToneNames[static_cast<int>(tone)];
}

Click Numbered(Click click, int number) {
    click.name += "#" + std::to_string(number);
    return click;
}

ButtonParts AddTextButton(GameObject& parent, Click click, Tone tone, Caption caption, Vec2 position,
                          Vec2 size) {
    ButtonParts parts = AddFace(parent, std::move(click), FaceOf("ui_button_", tone), position, size);
    // A pill 340 wide gives 170 - 24 = 146, so the caption runs from -146 to 146.
    const float edge = size.x / 2 - kPillMargin;
    parts.caption = &AddLettering(*parts.object, std::move(caption), tone, size.y, -edge, edge);
    return parts;
}

ButtonParts AddIconTextButton(GameObject& parent, Click click, Tone tone, Sprite icon, Caption caption,
                              Vec2 position, Vec2 size) {
    ButtonParts parts = AddFace(parent, std::move(click), FaceOf("ui_button_", tone), position, size);
    const float edge = size.x / 2 - kPillMargin;
    const float side = size.y * 0.56f;
    // At 340 by 104 the icon's side is 58.24 and its middle is at -116.88, which sets its left
    // side on the margin. The caption then starts 4 after it, at -83.76.
    parts.icon = &AddIcon(*parts.object, icon, {side / 2 - edge, kPillFaceLift}, side);
    parts.caption = &AddLettering(*parts.object, std::move(caption), tone, size.y, side + 4 - edge, edge - 4);
    return parts;
}

ButtonParts AddPriceButton(GameObject& parent, Click click, Tone tone, Caption caption, Vec2 position,
                           Vec2 size, Sprite coin) {
    ButtonParts parts = AddFace(parent, std::move(click), FaceOf("ui_button_", tone), position, size);
    const float edge = size.x / 2 - kPillMargin;
    const float side = size.y * 0.5f;
    // The price column is sized by the height, not the width, so a wider pill gives its extra room
    // to the caption. At 440 by 104 the caption ends at 47.6, the coin spans 55.6 to 107.6 and the
    // price runs from 109.6 to 196.
    const float priceLeft = edge - size.y * 0.85f;
    parts.caption =
        &AddLettering(*parts.object, std::move(caption), tone, size.y, -edge, priceLeft - side - 8);
    parts.icon = &AddIcon(*parts.object, coin, {priceLeft - side / 2, kPillFaceLift}, side);
    // An empty caption has no row, so no TextLocalization is attached that could overwrite the
    // price the screen writes.
    parts.price = &AddLettering(*parts.object, {}, tone, size.y, priceLeft + 2, edge);
    return parts;
}

ButtonParts AddIconButton(GameObject& parent, Click click, Tone tone, Sprite icon, Vec2 position,
                          float side) {
    const Sprite face = FaceOf("ui_round_", tone);
    const float scale = side / kRoundButtonSide;
    // Scaling the drawing's own size keeps its proportions, even if it isn't exactly
    // kRoundButtonSide across.
    ButtonParts parts = AddFace(parent, std::move(click), face, position, face.Size() * scale);
    parts.icon = &AddIcon(*parts.object, icon, {0, kRoundFaceLift * scale}, side * 0.6f);
    return parts;
}

ButtonParts AddCloseButton(GameObject& parent, Click click, Vec2 position) {
    const Sprite face = "ui_close";
    return AddFace(parent, std::move(click), face, position, face.Size());
}

ButtonParts AddCheckBox(GameObject& parent, Click click, Vec2 position) {
    const Sprite face = "ui_checkbox";
    ButtonParts parts = AddFace(parent, std::move(click), face, position, face.Size());
    parts.icon = &AddSprite(*parts.object, "ui_tick", {4, 6});
    return parts;
}

Button& AddTapArea(GameObject& parent, Click click, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(click.name), position).Add<Button>(size, std::move(click.action));
}

}  // namespace snackvolt::Kit
