#include "engine/widgets/Button.h"

#include "engine/GameObject.h"

namespace snackvolt {
namespace {

constexpr float kDimmedOpacity = 0.5f;

}  // namespace

Button::Button(Vec2 size, Action action) : PointerArea(size), onPress(std::move(action)) {
    onDown.Subscribe(*this, [this](const Pointer&) { Dip(); });
    onExit.Subscribe(*this, [this](const Pointer&) { Rise(); });
    onRelease.Subscribe(*this, [this](const Pointer&) { Rise(); });
    onClick.Subscribe(*this, [this](const Pointer&) {
        // A copy, since the action may give the button another.
        if (const Action press = onPress; m_Interactable && press) press();
    });
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    Object().opacity = interactable ? 1 : kDimmedOpacity;
}

void Button::OnDisable() {
    Rise();
}

void Button::Dip() {
    if (!m_Interactable || heldScale == 1 || std::exchange(m_Dipped, true)) return;
    m_RestScale = Object().localScale;
    Object().localScale *= heldScale;
}

void Button::Rise() {
    // If something else has scaled the object meanwhile, that stands.
    if (std::exchange(m_Dipped, false) && Object().localScale == m_RestScale * heldScale)
        Object().localScale = m_RestScale;
}

}  // namespace snackvolt
