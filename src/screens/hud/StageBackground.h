#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

class SpriteRenderer;

/// The landscape behind the board. Each skin of the skin store is a drawing named "stage_skin_N".
class StageBackground final : public Component, public SceneInstance<StageBackground> {
public:
    static constexpr int kDefaultSkin = 1;

    static StageBackground& AddTo(GameObject& parent);
    /// A number that has no drawing, as an edited save may hold, gives the default skin.
    static Sprite SkinSprite(int skin);

    explicit StageBackground(SpriteRenderer& picture) : m_Picture(picture) {}

    void SelectSkin(int skin);

private:
    SpriteRenderer& m_Picture;
};

}  // namespace snackvolt
