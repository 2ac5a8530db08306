#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {

/// What lies behind the world map, shown by the sprite renderer on the same object.
class Background final : public Component {
public:
    explicit Background(std::vector<Sprite> sprites) : m_ListBG(std::move(sprites)) {}

    /// The first is shown, whatever part of the route is in view.
    std::vector<Sprite> m_ListBG;

private:
    void Awake() override { m_Renderer = Object().Find<SpriteRenderer>(); }
    void OnEnable() override {
        if (m_Renderer != nullptr && !m_ListBG.empty()) m_Renderer->sprite = m_ListBG.front();
    }

    SpriteRenderer* m_Renderer = nullptr;
};

}  // namespace snackvolt
