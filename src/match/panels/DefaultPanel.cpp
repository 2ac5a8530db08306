/*
 * Picks between two drawings by whether column plus row is even, ignoring `def`.
 */
#include "match/panels/DefaultPanel.h"

#include "match/board/Board.h"

namespace snackvolt {

void DefaultPanel::SetSprite([[maybe_unused]] int def) {
    m_SpriteRender->sprite = List_Sprite[(m_Board->X + m_Board->Y) % 2];
}

}  // namespace snackvolt
