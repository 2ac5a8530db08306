#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Button;
class RewardWindow;
class SpriteRenderer;

namespace Kit {
struct Click;
}

/// The reward layer's settings panel: the switches of all sound and of vibration. Neither is stored, so each
/// launch starts with both on. Its object is inactive until the gear on the stage screen opens it.
class SetingsController final : public Component {
public:
    /// Builds the panel under `parent`, and its gear button in `slot`, a round one of `side`.
    static SetingsController& AddTo(GameObject& parent, GameObject& slot, float side);

    Button* soundToggle = nullptr;
    Button* hapticToggle = nullptr;
    SpriteRenderer* soundIcon = nullptr;
    SpriteRenderer* hapticIcon = nullptr;
    RewardWindow* window = nullptr;

    bool IsSoundShownOn() const;
    bool IsHapticShownOn() const;

    // Buttons.
    /// The gear. It works only where the other entries of the layer do.
    void showSettings();
    void toggleSound();
    void toggleHaptic();
    void closeSettings();

private:
    void OnEnable() override;
};

}  // namespace snackvolt
