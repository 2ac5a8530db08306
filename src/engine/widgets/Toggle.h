#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

namespace snackvolt {

class SpriteRenderer;

/// A button that is on or off, and shows which with one of two sprites.
class Toggle final : public Button {
public:
    struct Faces {
        Sprite on;
        Sprite off;
    };

    /// The renderer must live as long as the toggle.
    Toggle(SpriteRenderer& renderer, Faces faces, bool on);

    /// Called with the new state when the player has flipped it.
    std::function<void(bool)> onChanged;

    bool IsOn() const { return m_On; }
    /// Doesn't call onChanged.
    void SetOn(bool on);

private:
    void Flip();

    SpriteRenderer& m_Renderer;
    Faces m_Faces;
    bool m_On = false;
};

/// `name` is the operation that it calls.
Toggle& AddToggle(GameObject& parent, std::string name, Toggle::Faces faces, Vec2 position, bool on,
                  std::function<void(bool)> onChanged);

}  // namespace snackvolt
