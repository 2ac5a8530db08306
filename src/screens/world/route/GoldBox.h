#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Animator;

/// The closed box beside a stage, which opens when the stage is first cleared.
class GoldBox final : public Component {
public:
    /// Adds the closed box and, hidden, the open one.
    static GoldBox& AddTo(GameObject& parent, Vec2 position);

    GoldBox(Animator& animator, GameObject& openBox) : m_Animator(animator), m_OpenBox(openBox) {}

    /// Shakes the box, and then calls ChangeGoldBox.
    void openAniSetting();
    /// Puts the open box in this one's place.
    void ChangeGoldBox();

private:
    Animator& m_Animator;
    GameObject& m_OpenBox;
};

/// The open box, which shows for a moment and then hands its gold to the gift popup.
class OpenGoldBox final : public Component {
private:
    void Start() override;
    void HandOver();
};

}  // namespace snackvolt
