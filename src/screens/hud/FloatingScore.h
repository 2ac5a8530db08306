#pragma once

#include "core/stage/ColorType.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Label;

/// The points that spring up over a cell, rise and fade. Pooled; it returns by itself.
class FloatingScore final : public Component {
public:
    static const Template PF_ScoreText;

    explicit FloatingScore(Label& label) : m_Label(label) {}

    void Show(int score, Vec3 position, ColorType color);

private:
    void Animate() override;

    Label& m_Label;
    double m_ShownAt = 0;
    float m_StartY = 0;
};

}  // namespace snackvolt
