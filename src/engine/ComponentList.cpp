/*
 * Keeps the members in a vector and each one's index in the component itself, so joining and
 * leaving need no search.
 */
#include "engine/ComponentList.h"

namespace snackvolt {

void ComponentList::SetMember(Component& component, bool member) {
    int& slot = component.*m_Slot;
    if (member == (slot != Component::kUnlisted)) return;
    if (member) {
        slot = static_cast<int>(m_Members.size());
        m_Members.push_back(&component);
    } else {
        m_Members[std::exchange(slot, Component::kUnlisted)] = nullptr;
        m_HasGaps = true;
    }
}

void ComponentList::Run() {
    if (m_HasGaps) CloseGaps();
    // Members that join during the loop land at or beyond this count; leaving only nulls an entry,
    // so no index shifts.
    const std::size_t count = m_Members.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (Component* member = m_Members[slot]) (member->*m_Call)();
    }
}

void ComponentList::CloseGaps() {
    std::erase(m_Members, nullptr);
    int slot = 0;
    for (Component* member : m_Members)
        member->*m_Slot = slot++;
    m_HasGaps = false;
}

}  // namespace snackvolt
