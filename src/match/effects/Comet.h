#pragma once

#include "match/effects/BaseRestore.h"
#include "platform/Geometry.h"

namespace snackvolt {

class SpriteRenderer;

/// The light that a rainbow or an owl sends to a piece. Pooled.
class Comet final : public BaseRestore {
public:
    /// Makes `object` a comet.
    static void Build(GameObject& object);

    /// Flies between two world positions. `arrived` isn't called if the comet is taken back before.
    void Launch(Vec3 from, Vec3 to, Color tint, float seconds, Action arrived);

private:
    void OnDisable() override;

    SpriteRenderer* m_Tail = nullptr;
    SpriteRenderer* m_Glow = nullptr;
};

}  // namespace snackvolt
