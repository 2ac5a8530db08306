#pragma once

#include "match/panels/blockers/LayeredPanel.h"

namespace snackvolt {

/// The item tree: a layered block that leaves a piece drawn from the stage's row of the weight table.
class S_TreePanel final : public LayeredPanel {
public:
    using LayeredPanel::LayeredPanel;

    void S_TreeItemCreate();

private:
    void OnLayerLost() override;
};

}  // namespace snackvolt
