#pragma once

#include "engine/input/PointerArea.h"

namespace snackvolt {

/// Calls an action when it is clicked, and dips its object while it is held. The object is named after the
/// operation that the button calls, "PausePop.QuitClick", which is how tools and tests find it.
class Button : public PointerArea {
public:
    Button(Vec2 size, Action action);

    Action onPress;
    /// The scale while held, as a share of the scale before; 1 for a button that something else animates.
    float heldScale = 0.93f;

    /// A button that isn't interactable is dimmed and does nothing, but still blocks what lies behind it.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return m_Interactable; }

protected:
    void OnDisable() override;

private:
    void Dip();
    void Rise();

    Vec2 m_RestScale{1, 1};
    bool m_Dipped = false;
    bool m_Interactable = true;
};

}  // namespace snackvolt
