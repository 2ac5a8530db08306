#pragma once

#include <array>

#include "engine/Component.h"

namespace snackvolt {

/// A few clouds that drift across the map once, to the left or to the right.
class Cloud final : public Component {
public:
    explicit Cloud(std::array<GameObject*, 3> clouds) : cloudlist(clouds) {}

    /// Two or all of them are shown.
    std::array<GameObject*, 3> cloudlist;

private:
    void Awake() override;
    void Update() override;

    float movegab = 0;
    int m_FramesLeft = 0;
};

}  // namespace snackvolt
