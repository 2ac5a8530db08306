#include "match/abilities/SwappedPair.h"

#include "match/board/Board.h"

namespace snackvolt {

SwappedPair::SwappedPair(const Item& leading, Action onComplete)
    : dragged((*Item::Swap_A)->m_Board),
      centre((*Item::Swap_B)->m_Board),
      leader(leading.m_Board),
      partner(leader == dragged ? centre : dragged),
      leaderColor(leading.m_Color),
      partnerColor(partner->m_Item->m_Color),
      complete(std::move(onComplete)) {}

// The leader's cell has been bursting since the pair met.
void SwappedPair::Spend() const {
    partner->CombineBrust(ItemType::None);
}

}  // namespace snackvolt
