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
/// it.
GameObject& AddMenuBar(GameObject& screen, const std::vector<MenuEntry>& entries);

}  // namespace snackvolt::Kit
