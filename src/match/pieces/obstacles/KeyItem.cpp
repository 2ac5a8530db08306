#include "match/pieces/obstacles/KeyItem.h"

#include <ranges>

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/panels/blockers/BottleCagePanel.h"

namespace snackvolt {

void KeyItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    if (m_BrustEffect) EffectManager::Instance().BrustEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");

    // A copy, for a cage that gets its last key leaves the list.
    const PanelList cages = *Board::m_ListBottlePanel;
    for (Panel* cage : cages | std::views::reverse)
        static_cast<BottleCagePanel*>(cage)->BottleBrust(*this);
    Complete();
}

}  // namespace snackvolt
