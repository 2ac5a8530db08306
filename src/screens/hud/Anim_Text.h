#pragma once

#include <string_view>

#include "core/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {

/// A pooled picture that plays its animator's clip once and then returns. Its object has both components.
class Anim_Text final : public Component {
public:
    void SetSprite(std::string_view spritename) {
        m_UISpr->sprite = spritename;
        m_UISpr->size.reset();
        m_Anim->Play(m_Anim->StateName());
        After(m_Anim->StateLength(), [this] { Restore(); });
    }

    void Restore() { ObjectPool::Instance().Restore(Object()); }

private:
    void Awake() override {
        m_UISpr = Object().Find<SpriteRenderer>();
        m_Anim = Object().Find<Animator>();
    }

    SpriteRenderer* m_UISpr = nullptr;
    Animator* m_Anim = nullptr;
};

}  // namespace snackvolt
