#pragma once

#include "engine/SceneStatic.h"
#include "match/panels/blockers/LayeredPanel.h"

namespace snackvolt {

/// A layered block that spreads after a move in which no ice cream was hit: see IceCreamStep.
class IceCreamPanel final : public LayeredPanel {
public:
    /// A block was hit since the ice cream step last looked.
    static inline SceneStatic<bool> m_IceCreamBrust;

    using LayeredPanel::LayeredPanel;

private:
    void OnLayerLost() override { m_IceCreamBrust = true; }
};

}  // namespace snackvolt
