#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"

namespace snackvolt {

/// A value over time, through keys in order of time. It holds its first and last values beyond them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
    };

    Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> m_Keys;
};

}  // namespace snackvolt
