/*
 * Breaks the cracker in a single hit, if the source is a direct hit or a neighbour of its colour.
 */
#include "match/panels/blockers/CrackerPanel.h"

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "platform/Log.h"

namespace snackvolt {

bool CrackerPanel::IsBrokenBy(const Board* arroundRoot) const {
    if (arroundRoot == nullptr) return true;
    if (arroundRoot->IsItemExist()) return arroundRoot->m_Item->m_Color == m_Color;
    Log::Error("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
    return false;
}

void CrackerPanel::Brust(Board* arroundRoot, PanelHitAction Complete) {
    if (!IsBrokenBy(arroundRoot)) return Complete(false, this);

    // Cleared before Complete, so the callback finds no layers left.
    Defence = 0;
    // Frames start at 0, so colour 1 uses frame 0.
    EffectManager::Instance().CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    SoundManager::Instance().PlayEffect("spiral_destroy");
    Complete(true, this);
}

}  // namespace snackvolt
