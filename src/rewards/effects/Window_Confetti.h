#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// Confetti that rains down a window for as long as that is shown.
class Window_Confetti final : public Component {
public:
    static constexpr float SPAWN_TIMER_MAX = 0.3f;

    /// Over the whole design area.
    static Window_Confetti& AddTo(GameObject& parent);

    explicit Window_Confetti(Vec2 size) : m_Size(size) {}

    void SpawnConfetti();

private:
    struct Confetti {
        GameObject* object;
        float eulerSpeed;
        Vec2 moveAmount;
    };

    void Awake() override { SpawnConfetti(); }
    void Update() override;

    Vec2 m_Size;
    std::vector<Confetti> confettiList;
    float spawnTimer = 0;
};

}  // namespace snackvolt
