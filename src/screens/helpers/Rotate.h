#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace snackvolt {

/// Keeps its object turning.
class Rotate final : public Component {
public:
    float Speed = 1;  ///< Degrees a second, anticlockwise.

private:
    void Update() override {
        Object().localRotation = std::fmod(Object().localRotation + Speed * Time::Delta(), 360.0f);
    }
};

}  // namespace snackvolt
