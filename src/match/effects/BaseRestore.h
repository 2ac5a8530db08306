#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// Base of the pooled effects that go back to the ObjectPool by themselves. The pool owns them, so a
/// reference to one is good only until its time is up.
class BaseRestore : public Component {
public:
    /// Returns the object to the pool after `time` seconds, in place of any earlier order.
    void SetRestoreTime(float time);
    /// Returns it now.
    void Restore();

protected:
    void OnDisable() override;
    void CancelRestore();

private:
    RoutineId m_Timer;
    bool m_RestorePending = false;
};

}  // namespace snackvolt
