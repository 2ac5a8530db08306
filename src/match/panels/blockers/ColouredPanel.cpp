/*
 * Reads the stored defence as a colour and shows the look with that colour's number.
 */
#include "match/panels/blockers/ColouredPanel.h"

#include "engine/Random.h"
#include "match/MatchManager.h"

namespace snackvolt {

void ColouredPanel::Init(Board* board, int def, int val, const std::string& addInfo) {
    Panel::Init(board, def, val, addInfo);
    SetColorSprite(def);
}

void ColouredPanel::SetColorSprite(int def) {
    m_Color = static_cast<ColorType>(def);
    // Settled before SetSprite, so the picture and m_Color agree on the drawn colour.
    if (m_Color == ColorType::Rnd) m_Color = Random::Rules().Pick(MatchManager::Instance().m_AppearColor);
    SetSprite(static_cast<int>(m_Color));
}

}  // namespace snackvolt
