#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/InputEvent.h"

namespace snackvolt {

/// The pointer as an area's listeners see it.
struct Pointer {
    Vec2 position{};                                ///< In the design area.
    Vec2 delta{};                                   ///< How far it has just moved.
    PointerButton button = PointerButton::Primary;  ///< The one that is held, or was last.
    bool held = false;
    float wheel = 0;
};

/// A rectangle that takes the pointer. Only the topmost area under the pointer hears of it, so one without
/// listeners is a blocker. Its size is in design units, whatever camera looks at it.
class PointerArea : public Component {
public:
    using PointerEvent = Event<const Pointer&>;

    explicit PointerArea(Vec2 size) : Component(Role::PointerArea), rect(Rect::Centred({}, size)) {}

    Rect rect;
    /// If set, says for a point of the rectangle whether it counts; the pointer falls through the others.
    std::function<bool(Vec2 local)> filter;
    /// Without this, a press of any button but the primary one is ignored.
    bool takesEveryButton = false;

    PointerEvent onDown;
    /// The pointer came over this area, held or not. A fast slide still enters each area on its way.
    PointerEvent onEnter;
    PointerEvent onExit;
    /// A press ended over this area, wherever it began.
    PointerEvent onUp;
    /// A press that began here has ended, wherever it did.
    PointerEvent onRelease;
    /// A press began and ended here, and no area took it for a drag.
    PointerEvent onClick;
    /// These go to the area that was pressed (or is under the wheel) or, if it has no listener for onDrag
    /// (onWheel), to the nearest one above it in the hierarchy that has: a list scrolls from its buttons.
    PointerEvent onDrag;
    PointerEvent onDragEnd;
    PointerEvent onWheel;
};

}  // namespace snackvolt
