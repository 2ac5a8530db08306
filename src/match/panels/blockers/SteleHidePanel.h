#pragma once

#include "match/panels/blockers/LayeredPanel.h"

namespace snackvolt {

/// A layered floor that may cover part of a stele.
class SteleHidePanel final : public LayeredPanel {
public:
    using LayeredPanel::LayeredPanel;

    /// Frees the stele under this cover, if there is one and nothing hides it any more.
    void CheckSteleClear();

private:
    void OnLayerLost() override;
};

}  // namespace snackvolt
