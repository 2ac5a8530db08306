#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// There is no move, so the plain pieces are recoloured.
class ShufflingStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
