#pragma once

#include <optional>
#include <span>

#include "screens/popups/PopupType.h"

namespace snackvolt {

class GameObject;

/// How a popup is timed: `parents` appear a moment after their backdrop, a `child` in the next frame.
enum class PopUpType { parents, child };

/// What the popup manager knows about one position of its list.
struct PopupRow {
    PopupType type;
    /// Without one, the popup is timed like the one that was opened before it.
    std::optional<PopUpType> timing;
    /// The effect that plays when it appears, if any.
    const char* sound;
    /// Lays the popup out on its object, which is inactive meanwhile.
    void (*build)(GameObject& popup);
};

/// One row for each position, in order.
std::span<const PopupRow, kPopupCount> PopupTable();

}  // namespace snackvolt
