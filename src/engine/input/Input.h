#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Placement.h"
#include "engine/input/PointerArea.h"

namespace snackvolt {

/// The player's input for this frame, and its way to the pointer areas. Owned by the Engine.
class Input {
public:
    static Input& Current();

    /// Queues an event, in design units, for the start of the next frame.
    void Push(InputEvent event) { m_Queue.push_back(std::move(event)); }
    bool HasQueued() const { return !m_Queue.empty(); }
    /// Delivers what is queued. The engine calls it once a frame.
    void Dispatch();

    const Pointer& GetPointer() const { return m_Pointer; }
    /// The key went down in this frame.
    bool WasPressed(Key key) const;
    bool IsControlHeld() const { return m_ControlHeld; }

    /// The area that a press at this point of the design area would reach, or null.
    PointerArea* AreaAt(Vec2 point);
    /// Every area that a press can reach now, with a point that reaches it, in hierarchy order.
    std::vector<std::pair<PointerArea*, Vec2>> ReachableAreas();

    /// Any press and any release, before an area hears of it and after the areas have, respectively.
    PointerArea::PointerEvent onPointerDown;
    PointerArea::PointerEvent onPointerUp;
    /// Typing, in the order it happened.
    Event<const std::string&> onText;
    Event<Key> onKey;
    /// The player has come back from another window.
    Event<> onFocusGained;
    /// The player has turned to another window, or minimised this one.
    Event<> onFocusLost;

private:
    void Deliver(const InputEvent& event);
    void Press(PointerButton button);
    void Release();
    void MoveTo(Vec2 position);
    void Hover(PointerArea* area);
    void Drag();
    void CollectAreas();
    PointerArea* TopmostCollected(Vec2 point) const;

    std::vector<InputEvent> m_Queue;
    std::vector<Key> m_PressedKeys;
    std::vector<Placement> m_Areas;
    Pointer m_Pointer;
    Vec2 m_PressPosition{};
    Handle<PointerArea> m_Hovered;
    Handle<PointerArea> m_Pressed;
    Handle<PointerArea> m_Dragged;
    bool m_ControlHeld = false;
};

}  // namespace snackvolt
