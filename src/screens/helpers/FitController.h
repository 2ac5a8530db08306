#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// Scales an interface root so that it spans the window's width or, in a window of one of the listed shapes,
/// its height. A root without one is shown whole in any window.
class FitController final : public Component {
public:
    enum class Side { Width, Height };

    /// Each shape is a width and a height, such as (9, 16).
    explicit FitController(std::vector<Vec2> heightFittingShapes)
        : m_ListPPI_Ratio(std::move(heightFittingShapes)) {}

    std::vector<Vec2> m_ListPPI_Ratio;

    Side FittedSide() const { return m_Side; }

private:
    void Awake() override;

    Side m_Side = Side::Width;
};

}  // namespace snackvolt
