#pragma once

#include "engine/input/PointerArea.h"
#include "engine/widgets/Inertia.h"

namespace snackvolt {

/// A window on a larger content, which the player drags, also by its buttons, or turns with the wheel.
class ScrollView final : public PointerArea {
public:
    /// `content` is a child of the view's object.
    ScrollView(Vec2 size, GameObject& content);

    /// The parent of what scrolls. Its origin starts at the middle of the view's top edge.
    GameObject& Content() const { return m_Content; }
    /// For a list that hangs down from the content's origin.
    void SetContentHeight(float height);
    /// The part of the content's own space that can be brought into view. Along an axis on which it is no
    /// larger than the view, it stays at the left or the top.
    void SetContentBounds(Rect bounds);

    /// Shows the top left.
    void ScrollToStart();
    /// Brings a point of the content as near to the middle of the view as it can come.
    void ScrollTo(Vec2 point);

private:
    void Update() override;
    void OnDisable() override { m_Inertia.Stop(); }

    void Drag(const Pointer& pointer);
    void TurnWheel(float notches);
    void PlaceContent(Vec2 position);

    GameObject& m_Content;
    Rect m_Bounds;
    Inertia m_Inertia;
};

/// A scroll view that clips its content.
ScrollView& AddScrollView(GameObject& parent, Vec2 position, Vec2 size);

}  // namespace snackvolt
