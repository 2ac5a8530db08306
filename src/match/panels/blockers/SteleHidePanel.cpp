/*
 * Tells the stele on the same cell to check its covers when this one's last layer goes.
 */
#include "match/panels/blockers/SteleHidePanel.h"

#include "match/board/Board.h"
#include "match/panels/blockers/StelePanel.h"

namespace snackvolt {

void SteleHidePanel::OnLayerLost() {
    if (Defence == 0) CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    if (auto* stele = m_Board->GetPanel<StelePanel>()) stele->CollectIfUncovered();
}

}  // namespace snackvolt
