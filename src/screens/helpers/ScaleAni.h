#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Animator;

/// Swells an object and lets it settle again.
class ScaleAni final : public Component {
public:
    /// Adds the component with its animator.
    static ScaleAni& AddTo(GameObject& object, float swollenScale = 1.15f);

    explicit ScaleAni(Animator& animator) : m_Animator(animator) {}

    void ScaleAnichk();
    /// The end of the swelling calls this too.
    void Scaleidlechk();

private:
    Animator& m_Animator;
};

}  // namespace snackvolt
