/*
 * Scrolls a content object inside a view by drag, wheel or direct call. Every move goes through
 * PlaceContent, which keeps the content within its bounds, while Inertia supplies the glide. Drag
 * and wheel switch the frame update on, and Update switches it off once the glide has come to
 * rest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/graphics/Layer.h"

namespace snackvolt {
namespace {

constexpr float kUnitsPerNotch = 120;

}  // namespace

ScrollView::ScrollView(Vec2 size, GameObject& content) : PointerArea(size), m_Content(content) {
    SetContentHeight(0);
    onDown.Subscribe(*this, [this](const Pointer&) { m_Inertia.Stop(); });
    onDrag.Subscribe(*this, [this](const Pointer& pointer) { Drag(pointer); });
    onDragEnd.Subscribe(*this, [this](const Pointer&) { m_Inertia.Release(); });
    onWheel.Subscribe(*this, [this](const Pointer& pointer) { TurnWheel(pointer.wheel); });
}

// The content hangs down from its origin and is as wide as the view, so it can't move sideways.
void ScrollView::SetContentHeight(float height) {
    SetContentBounds({{rect.min.x, -height}, {rect.max.x, 0}});
}

void ScrollView::SetContentBounds(Rect bounds) {
    m_Bounds = bounds;
    // New bounds may rule out the present position, so it is limited again at once.
    PlaceContent(m_Content.localPosition);
}

void ScrollView::ScrollToStart() {
    ScrollTo({m_Bounds.min.x, m_Bounds.max.y});
}

void ScrollView::ScrollTo(Vec2 point) {
    // A glide left running would carry the content away from the point again.
    m_Inertia.Stop();
    PlaceContent(rect.Centre() - point);
}

void ScrollView::Update() {
    PlaceContent(Vec2{m_Content.localPosition} + m_Inertia.Step());
    if (m_Inertia.IsAtRest()) SetUpdating(false);
}

void ScrollView::Drag(const Pointer& pointer) {
    const Affine toScreen = Object().LocalToWorld();
    // Adding the origin before Unapply cancels the shift, so only scale and rotation act on the
    // delta.
    const Vec2 delta = toScreen.Unapply(toScreen.origin + pointer.delta);
    PlaceContent(Vec2{m_Content.localPosition} + delta);
    m_Inertia.Drag(delta);
    SetUpdating(true);
}

void ScrollView::TurnWheel(float notches) {
    const bool isTall = m_Bounds.Size().y > rect.Size().y;
    // Inertia turns the distance into speed: one notch starts at 120 * 0.07 = 8.4 units a frame
    // and dies away over about 120 in all.
    m_Inertia.Push((isTall ? Vec2{0, -notches} : Vec2{notches, 0}) * kUnitsPerNotch);
    SetUpdating(true);
}

// The left and the top are held last, so they win when the content is smaller than the view.
void ScrollView::PlaceContent(Vec2 position) {
    // For a view from -100 to 100 and a content height of 500, y runs from 100 at the top to 400
    // at the end. At a height of 50 the limits cross, -50 against 100, and the outer max picks
    // 100, the top.
    const Vec2 lowest = rect.max - m_Bounds.max;
    const Vec2 highest = rect.min - m_Bounds.min;
    m_Content.localPosition.x = std::min(std::max(position.x, lowest.x), highest.x);
    m_Content.localPosition.y = std::max(std::min(position.y, highest.y), lowest.y);
}

ScrollView& AddScrollView(GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& object = parent.AddChild("ScrollView", position);
    object.Add<Layer>(Rect::Centred({}, size));
    return object.Add<ScrollView>(size, object.AddChild("Content"));
}

}  // namespace snackvolt
