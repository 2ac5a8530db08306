#pragma once

#include <vector>

#include "core/kit/Buttons.h"

namespace snackvolt::Kit {

struct MenuEntry {
    Click click;
    Tone tone;
    Sprite icon;
    Caption caption;
};

/// The bar of round, captioned buttons at the foot of a screen. It keeps the pointer from what lies behind
/// it, and stands on an advertisement banner while one is at the foot.
GameObject& AddMenuBar(GameObject& screen, const std::vector<MenuEntry>& entries);

/// How far the menu bars stand above their usual place: enough to clear the banner at the foot, if any.
float MenuBarLift();
/// Makes an object that stands just above a menu bar rise and fall with it.
void RiseWithMenuBar(GameObject& object);

}  // namespace snackvolt::Kit
