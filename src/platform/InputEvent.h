#pragma once

#include <string>

#include "platform/Geometry.h"

namespace snackvolt {

/// A finger counts as the primary button.
enum class PointerButton { Primary, Secondary, Middle };

enum class Key { Back, Backspace, Enter, Control };

/// One thing that the player did, as a window or a test reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    Vec2 position{};  ///< Window pixels from a window; design units once it is handed to the engine.
    PointerButton button = PointerButton::Primary;
    float wheel = 0;  ///< Notches, positive away from the player.
    Key key = Key::Back;
    std::string text;  ///< UTF-8.
};

}  // namespace snackvolt
