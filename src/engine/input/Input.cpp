/*
 * Turns queued events into calls to listeners, both those of the pointer areas and those of Input
 * itself. A button event first moves the pointer, which settles the hovered area, and then presses
 * or releases there; the pressed and dragged areas are remembered until the release. The collected
 * areas are a snapshot, so CollectAreas has to run before TopmostCollected searches them.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace snackvolt {
namespace {

/// A press that has moved this far is a drag, in design units.
constexpr float kDragThreshold = 12;
/// A held pointer is followed in steps no longer than this, so that it can't jump over a small area.
constexpr float kSlideStep = 20;

/// Where an area is tried, as shares of its size from its centre.
constexpr Vec2 kProbes[] = {{0, 0}, {-0.4f, 0}, {0.4f, 0}, {0, 0.4f}, {0, -0.4f}};

// The clip is tested in design units, the rectangle and the filter in the area's own. An area
// scaled to nothing has no inverse to take the point there, so it covers nothing.
bool Covers(const Placement& placement, Vec2 point) {
    if (!placement.clip.Contains(point) || placement.toScreen.Determinant() == 0) return false;
    const auto& area = static_cast<const PointerArea&>(*placement.component);
    const Vec2 local = placement.toScreen.Unapply(point);
    return area.rect.Contains(local) && (!area.filter || area.filter(local));
}

// Starts at the area's own object and climbs through its parents, passing over areas that aren't
// live or have no listener for this event. A null area gives null.
PointerArea* NearestListening(PointerArea* area, PointerArea::PointerEvent PointerArea::*event) {
    for (GameObject* object = area != nullptr ? &area->Object() : nullptr; object != nullptr;
         object = object->Parent()) {
        PointerArea* candidate = object->Find<PointerArea>();
        if (candidate != nullptr && candidate->IsLive() && (candidate->*event).HasListeners())
            return candidate;
    }
    return nullptr;
}

void Tell(const PointerArea* area, PointerArea::PointerEvent PointerArea::*event, const Pointer& pointer) {
    if (area != nullptr && area->IsLive()) (area->*event).Raise(pointer);
}

}  // namespace

Input& Input::Current() {
    return Engine::Current().GetInput();
}

void Input::Dispatch() {
    m_PressedKeys.clear();
    m_Pointer.delta = {};
    m_Pointer.wheel = 0;
    // The queue is emptied first, so an event that a listener pushes waits for the next call and
    // doesn't disturb this loop.
    for (const InputEvent& event : std::exchange(m_Queue, {}))
        Deliver(event);
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(m_PressedKeys, key) != m_PressedKeys.end();
}

PointerArea* Input::AreaAt(Vec2 point) {
    CollectAreas();
    return TopmostCollected(point);
}

std::vector<std::pair<PointerArea*, Vec2>> Input::ReachableAreas() {
    CollectAreas();
    std::vector<std::pair<PointerArea*, Vec2>> reachable;
    for (const Placement& placement : m_Areas) {
        auto* area = static_cast<PointerArea*>(placement.component);
        // An area whose centre is hidden can still be found: one 100 wide is tried next at 40 to
        // either side.
        for (const Vec2 probe : kProbes) {
            const Vec2 point = placement.toScreen.Apply(area->rect.Centre() + probe * area->rect.Size());
            if (!Covers(placement, point) || TopmostCollected(point) != area) continue;
            reachable.emplace_back(area, point);
            break;
        }
    }
    return reachable;
}

void Input::Deliver(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        case PointerMove: return MoveTo(event.position);
        case PointerDown:
            // There is one pointer, so a second button waits until the first is let go.
            if (m_Pointer.held) return;
            // Even at an unchanged position this looks up the hovered area again for Press, since
            // another may have come under a resting pointer.
            MoveTo(event.position);
            return Press(event.button);
        case PointerUp:
            if (!m_Pointer.held || event.button != m_Pointer.button) return;
            MoveTo(event.position);
            return Release();
        case Wheel:
            m_Pointer.wheel = event.wheel;
            return Tell(NearestListening(AreaAt(m_Pointer.position), &PointerArea::onWheel),
                        &PointerArea::onWheel, m_Pointer);
        case KeyDown:
            m_ControlHeld = m_ControlHeld || event.key == Key::Control;
            // Recorded before onKey is raised, so its listeners already find the key with
            // WasPressed.
            m_PressedKeys.push_back(event.key);
            return onKey.Raise(event.key);
        case KeyUp: m_ControlHeld = m_ControlHeld && event.key != Key::Control; return;
        case Text: return onText.Raise(event.text);
    }
}

void Input::Press(PointerButton button) {
    m_Pointer.held = true;
    m_Pointer.button = button;
    m_PressPosition = m_Pointer.position;
    onPointerDown.Raise(m_Pointer);

    PointerArea* area = m_Hovered.Get();
    // With null here the press has no target, and no onDown, onDrag, onRelease or onClick follows
    // from it.
    if (area != nullptr && button != PointerButton::Primary && !area->takesEveryButton) area = nullptr;
    m_Pressed = area;
    Tell(area, &PointerArea::onDown, m_Pointer);
}

void Input::Release() {
    m_Pointer.held = false;
    // Both handles are emptied before a listener runs, so the press is already over for whatever
    // the listeners do.
    PointerArea* pressed = std::exchange(m_Pressed, {}).Get();
    PointerArea* dragged = std::exchange(m_Dragged, {}).Get();
    PointerArea* under = m_Hovered.Get();

    Tell(pressed, &PointerArea::onRelease, m_Pointer);
    Tell(dragged, &PointerArea::onDragEnd, m_Pointer);
    if (under != nullptr && (m_Pointer.button == PointerButton::Primary || under->takesEveryButton))
        Tell(under, &PointerArea::onUp, m_Pointer);
    // A long move still ends in a click if no area listened for the drag, since m_Dragged then
    // stayed empty.
    if (pressed == under && dragged == nullptr) Tell(pressed, &PointerArea::onClick, m_Pointer);
    onPointerUp.Raise(m_Pointer);
}

void Input::MoveTo(Vec2 position) {
    const Vec2 start = m_Pointer.position;
    m_Pointer.delta = position - start;
    // A held move of 50 takes three steps of about 16.7, while a free pointer arrives in one.
    const int steps = m_Pointer.held ? static_cast<int>(Length(m_Pointer.delta) / kSlideStep) + 1 : 1;

    CollectAreas();
    for (int step = 1; step <= steps; ++step) {
        m_Pointer.position =
            step == steps ? position : Lerp(start, position, static_cast<float>(step) / steps);
        Hover(TopmostCollected(m_Pointer.position));
    }
    if (m_Pointer.held && position != start) Drag();
}

void Input::Hover(PointerArea* area) {
    if (area == m_Hovered.Get()) return;
    // The new area is already stored when the old one hears onExit, and onEnter follows after
    // that.
    Tell(std::exchange(m_Hovered, area).Get(), &PointerArea::onExit, m_Pointer);
    Tell(area, &PointerArea::onEnter, m_Pointer);
}

void Input::Drag() {
    if (!m_Dragged) {
        // Pressed at 0, a move to 8 does nothing; the next, to 15, starts the drag with a delta of
        // 15 instead of 7.
        if (Length(m_Pointer.position - m_PressPosition) < kDragThreshold) return;
        m_Dragged = NearestListening(m_Pressed.Get(), &PointerArea::onDrag);
        // The first step makes up for the way it took to tell a drag from a click.
        m_Pointer.delta = m_Pointer.position - m_PressPosition;
    }
    Tell(m_Dragged.Get(), &PointerArea::onDrag, m_Pointer);
}

void Input::CollectAreas() {
    Engine& engine = Engine::Current();
    // Collecting this role alone is what the casts from a placement's component to PointerArea
    // rest on.
    CollectPlacements(engine.World(), Component::Role::PointerArea, engine.GetScreen().DesignArea(), m_Areas);
}

PointerArea* Input::TopmostCollected(Vec2 point) const {
    const Placement* topmost = nullptr;
    for (const Placement& placement : m_Areas) {
        // Where neither of two areas is behind the other, the later one wins. The order is tested
        // first, which spares running the filter of an area that couldn't win.
        const bool couldWin = topmost == nullptr || !placement.IsBehind(*topmost);
        if (couldWin && Covers(placement, point) && placement.component->IsLive()) topmost = &placement;
    }
    return topmost != nullptr ? static_cast<PointerArea*>(topmost->component) : nullptr;
}

}  // namespace snackvolt
