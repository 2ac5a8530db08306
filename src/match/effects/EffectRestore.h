#pragma once

#include "match/effects/BaseRestore.h"

namespace snackvolt {

/// Returns its object to the pool a fixed time after each activation.
class EffectRestore final : public BaseRestore {
public:
    explicit EffectRestore(float seconds = 1) : RestoreTime(seconds) {}

    float RestoreTime;

private:
    void OnEnable() override { SetRestoreTime(RestoreTime); }
};

}  // namespace snackvolt
