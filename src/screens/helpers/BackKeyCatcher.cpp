/*
 * Keeps the enabled catchers in a shared list, in the order they were shown, and gives the back
 * key to the last.
 */
#include "screens/helpers/BackKeyCatcher.h"

namespace snackvolt {

bool BackKeyCatcher::Catch() {
    if (s_Shown->empty()) return false;
    if (const Action& onBack = s_Shown->back()->m_OnBack) onBack();
    return true;
}

void BackKeyCatcher::OnEnable() {
    s_Shown->push_back(this);
}

void BackKeyCatcher::OnDisable() {
    std::erase(*s_Shown, this);
}

}  // namespace snackvolt
