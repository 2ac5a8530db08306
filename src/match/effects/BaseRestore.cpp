#include "match/effects/BaseRestore.h"

#include "core/ObjectPool.h"

namespace snackvolt {

void BaseRestore::SetRestoreTime(float time) {
    m_Timer.Stop();
    m_RestorePending = true;
    m_Timer = After(time, [this] { Restore(); });
}

void BaseRestore::Restore() {
    CancelRestore();
    ObjectPool::Instance().Restore(Object());
}

void BaseRestore::CancelRestore() {
    m_Timer.Stop();
    m_RestorePending = false;
}

// An effect that rides on a piece loses its timer when the piece goes. It must not stay on that piece, where
// the pool would count it as in use and it would show again with the piece's next life.
void BaseRestore::OnDisable() {
    if (m_RestorePending && Object().IsActiveSelf()) {
        Restore();
    } else {
        CancelRestore();
    }
}

}  // namespace snackvolt
