/*
 * Bursts a donut with its own effect and sound, adds a colourless line effect when the type isn't
 * None, and then reports completion at once.
 */
#include "match/pieces/obstacles/DonutItem.h"

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {

void DonutItem::Brust(Action Complete, ItemType type) {
    EffectManager& effects = EffectManager::Instance();
    effects.DonutEffect(m_Board->GetBoardPos());
    if (type != ItemType::None) effects.LineBombEffect(m_Board->GetBoardPos(), ColorType::None);
    SoundManager::Instance().PlayEffect("holycup_destroy");
    Complete();
}

}  // namespace snackvolt
