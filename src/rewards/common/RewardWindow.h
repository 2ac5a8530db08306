#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

class Animator;
class SpriteRenderer;

/// Makes an object a screen of the reward layer. While it is active it lies over the popups, and has the
/// pointer and the back key to itself.
class RewardWindow final : public Component {
public:
    enum class Ground {
        Shade,  ///< What lies behind shows through, dimmed.
        Skin,   ///< The landscape that the player has chosen.
    };

    /// From Close until the object is inactive.
    static constexpr float kClosingSeconds = 0.5f;

    /// `screen` is inactive. Lay its contents out under `body`.
    static RewardWindow& AddTo(GameObject& screen, int depth, Ground ground, Action onBack);

    /// The windows that are active, the latest last.
    static const std::vector<RewardWindow*>& Shown() { return *s_Shown; }

    GameObject* body = nullptr;
    SpriteRenderer* skin = nullptr;  ///< Null on a shade.

    /// Plays the way out, during which neither the buttons nor the back key reach the screen.
    void Close();
    bool IsClosing() const { return m_IsClosing; }

private:
    void OnEnable() override { s_Shown->push_back(this); }
    void OnDisable() override;

    static inline SceneStatic<std::vector<RewardWindow*>> s_Shown;

    Animator* m_Animator = nullptr;
    GameObject* m_Cover = nullptr;
    bool m_IsClosing = false;
};

}  // namespace snackvolt
