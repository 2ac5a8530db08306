#pragma once

#include "engine/Component.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// While the player aims at the board, this darkens the screen above and below it, takes the pointer there,
/// and says what to do.
class UIBlock final : public Component {
public:
    static UIBlock& AddTo(GameObject& parent);

    SpriteRenderer* Top_spr = nullptr;
    SpriteRenderer* Bottom_spr = nullptr;

    void Show(Sprite picture, int hintRow);
    void Hide();

private:
    void OnEnable() override;

    SpriteRenderer* m_HintPicture = nullptr;
    Label* m_HintText = nullptr;
};

}  // namespace snackvolt
