/*
 * Turns pointer events into strokes that rub away a ScratchCover. Press, enter, drag, release and
 * the frame update all lead to MoveBrush, which joins the last brush point to the new one; an
 * empty m_Brush means that no stroke is under way.
 */
#include "engine/widgets/ScratchSurface.h"

#include "engine/input/Input.h"
#include "engine/widgets/ScratchCover.h"

namespace snackvolt {

ScratchSurface::ScratchSurface(Vec2 size, ScratchCover& cover) : PointerArea(size), m_Cover(cover) {
    const auto moveBrush = [this](const Pointer& pointer) { MoveBrush(pointer); };
    // Forgets the last point, so that a new press isn't joined to an earlier stroke by a line.
    onDown.Subscribe(*this, [this](const Pointer&) { m_Brush.reset(); });
    onDown.Subscribe(*this, moveBrush);
    onEnter.Subscribe(*this, moveBrush);
    onDrag.Subscribe(*this, moveBrush);
    onRelease.Subscribe(*this, moveBrush);
}

float ScratchSurface::ErasedFraction() const {
    return m_Cover.ErasedFraction();
}

void ScratchSurface::Reveal() {
    m_Cover.FillWith(0);
}

void ScratchSurface::Reset() {
    m_Cover.FillWith(1);
    m_Brush.reset();
}

// A stroke that began beside the cover sends no drag events here, so it is followed frame by frame.
void ScratchSurface::Update() {
    if (m_Brush) MoveBrush(Input::Current().GetPointer());
}

void ScratchSurface::MoveBrush(const Pointer& pointer) {
    if (!pointer.held || pointer.button != PointerButton::Primary) return m_Brush.reset();

    const Vec2 point = Object().LocalToWorld().Unapply(pointer.position);
    // An empty m_Brush equals no point, so the first touch always gets past this.
    if (point == m_Brush) return;
    // The first point of a stroke is joined to itself and rubs a dot; later ones rub the line from
    // the previous point, which leaves no gaps when the pointer moves fast.
    const Vec2 from = std::exchange(m_Brush, point).value_or(point);
    if (m_Cover.Erase(from, point, brushRadius)) onScratched.Raise(point);
}

ScratchSurface& AddScratchSurface(GameObject& parent, Sprite cover, Vec2 position, Vec2 size) {
    GameObject& object = parent.AddChild("ScratchSurface", position);
    // The cover is added first, as the argument, because the surface keeps a reference to it.
    return object.Add<ScratchSurface>(size, object.Add<ScratchCover>(cover, size));
}

}  // namespace snackvolt
