/*
 * Builds the kit's ready-made ornaments out of sprites and labels. The Add functions hang their
 * parts under the given parent and return what the caller may go on to change, often a label whose
 * text is still empty. Where a width or side is passed in, the inner parts are measured from it.
 */
#include "screens/kit/Displays.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Widgets.h"
#include "screens/kit/Flourishes.h"

namespace snackvolt::Kit {

Sprite BoosterSprite(CashItem kind) {
    switch (kind) {
        case CashItem::Hammer: return "booster_01";
        case CashItem::Bomb: return "booster_02";
        case CashItem::Lightning: return "booster_03";
        // None has no picture and gives an empty sprite.
        case CashItem::None: break;
    }
    return {};
}

Label& AddCounter(GameObject& parent, Sprite icon, Vec2 position, float width) {
    GameObject& box = AddSprite(parent, "ui_well_dark", position, Vec2{width, 54}).Object();
    // At width 200 the icon spans -119 to -53, standing 19 out over the box's left end, and the
    // number spans -47 to 83. The gap of 6 between them is the same at any width.
    AddIcon(box, icon, {14 - width / 2, 1}, 66);
    return AddText(box, {}, Outlined(30, Color::Hex(0x4a2208)), {18, 1}, {width - 70, 46});
}

Label& AddBadge(GameObject& parent, Vec2 position) {
    GameObject& badge = AddSprite(parent, "ui_badge", position).Object();
    return AddText(badge, {}, Outlined(25, RimOf(Tone::Red)), {0, 1}, {34, 36});
}

Label& AddTag(GameObject& parent, Caption caption, Vec2 position, float width) {
    GameObject& tag = AddSprite(parent, "ui_tag", position, Vec2{width, 42}).Object();
    return AddText(tag, std::move(caption), Outlined(22, RimOf(Tone::Red)), {0, 2}, {width - 22, 34});
}

Label& AddSeal(GameObject& parent, Caption caption, Vec2 position, float side) {
    GameObject& seal = AddIcon(parent, "ui_seal", position, side).Object();
    seal.localRotation = -10;
    return AddText(seal, std::move(caption), Outlined(side * 0.38f, RimOf(Tone::Red)), {0, 1},
                   Vec2{side * 0.76f});
}

Label& AddStruckText(GameObject& parent, const TextStyle& style, Vec2 position, float width) {
    Label& label = AddText(parent, {}, style, position, {width, 0});
    // The stroke is a child of the label, so it moves with it. Its length is the width given, not
    // that of the text.
    SpriteRenderer& stroke = AddSprite(label.Object(), "ui_solid", {0, -1}, Vec2{width, style.size / 10});
    stroke.color = Color::Hex(0xe01f40);
    stroke.Object().localRotation = 9;
    return label;
}

SpriteRenderer& AddBar(GameObject& parent, Tone tone, Vec2 position, float width) {
    // Tones other than orange and teal fall back to green.
    const Sprite filling = tone == Tone::Orange ? "ui_bar_orange"
                           : tone == Tone::Teal ? "ui_bar_teal"
                                                : "ui_bar_green";
    GameObject& groove = AddSprite(parent, "ui_bar_back", position, Vec2{width, 32}).Object();
    return AddSprite(groove, filling, {}, Vec2{width - 8, 24});
}

Prize AddPrize(GameObject& parent, Sprite picture, Vec2 position, float side) {
    GameObject& prize = parent.AddChild("Prize", position);
    AddRays(prize, {}, side * 2.1f, Color::Hex(0xffb52e));
    SpriteRenderer& icon = AddIcon(prize, picture, {}, side);
    // Only the picture bobs, by 4.25 at the default side of 170; the amount stays in place.
    Bob(icon.Object(), side / 40);
    AddTwinkles(prize, {}, Vec2{side * 1.2f});
    Label& amount = AddText(prize, {}, kAmount, {0, -side * 0.55f}, {side * 1.5f, 64});
    return {&prize, &icon, &amount};
}

GameObject& AddChef(GameObject& parent, Mood mood, Vec2 feet, float scale) {
    struct Pose {
        const char* sprite;
        float period;
        float sway;
    };
    constexpr Pose kPoses[] = {{"chef_happy", 2.4f, 1.5f}, {"chef_cheer", 1.1f, 3}, {"chef_sad", 3.6f, 0.7f}};
    // The mood is the index, so kPoses must keep the order of Mood.
    const auto [sprite, period, sway] = kPoses[static_cast<int>(mood)];

    GameObject& chef = parent.AddChild("Chef", feet);
    chef.SetScale(scale);
    SpriteRenderer& figure = AddSprite(chef, sprite);
    // A pivot near the picture's lower edge makes him sway about his feet.
    figure.pivot = {0.5f, 0.03f};
    GameObject& body = figure.Object();
    body.ambient = true;
    // The clip sets the body's own scale to about 1, so the caller's scale is kept on the outer
    // object. When cheering he tilts from -3 to 3 and back in 1.1 seconds and stretches twice
    // meanwhile; the first and last keys match, so the loop does not jump.
    body.Add<Animator>().AddState(
        "Idle",
        AnimationClip{period}
            .Looping()
            .Rotation(body, {{0, -sway}, {period / 2, sway}, {period, -sway}})
            .ScaleY(body,
                    {{0, 1}, {period / 4, 1.02f}, {period / 2, 1}, {period * 0.75f, 1.02f}, {period, 1}}));
    return chef;
}

}  // namespace snackvolt::Kit
