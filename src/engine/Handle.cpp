/*
 * Allocates the shared life state and frees it when asked.
 */
#include "engine/Handle.h"

namespace snackvolt {

void LifeFlag::Free() {
    delete m_State;
}

Tracked::Tracked() {
    m_Life.m_State = new LifeFlag::State;
}

}  // namespace snackvolt
