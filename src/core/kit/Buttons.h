#pragma once

#include <string>
#include <string_view>

#include "core/kit/Caption.h"
#include "core/kit/Theme.h"
#include "engine/Action.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Button.h"

namespace snackvolt::Kit {

/// What a button does, with the name that it goes by: "PausePop.QuitClick", or "ShopItem.Buy#2" where
/// several share an operation.
struct Click {
    std::string name;
    Action action;
};

/// The Click that calls `Class::Operation` on `target`, which must outlive the button.
#define SNACKVOLT_CLICK(target, Class, Operation)                                                 \
    ::snackvolt::Kit::Click {                                                                     \
#Class "." #Operation, [owner = static_cast < Class*>(&(target))] { owner->Operation(); } \
    }

/// The same with "#number" after its name.
Click Numbered(Click click, int number);

inline constexpr Vec2 kButtonSize{340, 104};
inline constexpr Vec2 kSmallButtonSize{190, 80};
inline constexpr float kRoundButtonSide = 104;

/// The parts of a button, for a screen that changes them later. Those that it lacks are null.
struct ButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    SpriteRenderer* face = nullptr;
    Label* caption = nullptr;
    SpriteRenderer* icon = nullptr;
    Label* price = nullptr;
};

/// A pill with a caption. Its height is at least 76.
ButtonParts AddTextButton(GameObject& parent, Click click, Tone tone, Caption caption, Vec2 position,
                          Vec2 size = kButtonSize);
/// A pill with a glyph or picture to the left of its caption, such as "ui_video".
ButtonParts AddIconTextButton(GameObject& parent, Click click, Tone tone, Sprite icon, Caption caption,
                              Vec2 position, Vec2 size = kButtonSize);
/// A pill with its caption on the left and a coin and a price on the right. The screen writes the price.
ButtonParts AddPriceButton(GameObject& parent, Click click, Tone tone, Caption caption, Vec2 position,
                           Vec2 size = {440, kButtonSize.y}, Sprite coin = "ui_gold");
/// A round button with a glyph.
ButtonParts AddIconButton(GameObject& parent, Click click, Tone tone, Sprite icon, Vec2 position,
                          float side = kRoundButtonSide);
ButtonParts AddCloseButton(GameObject& parent, Click click, Vec2 position);

/// One of the drawings that come in every tone: FaceOf("ui_round_", Tone::Teal) is "ui_round_teal".
Sprite FaceOf(std::string_view shape, Tone tone);
/// A tick box. Its `icon` is the tick, which the screen shows and hides.
ButtonParts AddCheckBox(GameObject& parent, Click click, Vec2 position);
/// An unseen button, for a whole card or a tap anywhere. Only what is added under it dips when pressed.
Button& AddTapArea(GameObject& parent, Click click, Vec2 position, Vec2 size);

}  // namespace snackvolt::Kit
