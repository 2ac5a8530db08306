#pragma once

#include "engine/Component.h"
#include "match/ports/StagePopups.h"

namespace snackvolt {

/// Opens the popups that the stage controller asks for.
class StagePopupOpener final : public Component, public StagePopups {
public:
    void ClearAdDisplay() override;
    void OpenMissionPop(const Stage& stage) override;
    void OpenStageClearPop() override;
    void OpenContinuePop(int continueType, int failCnt) override;
    void OpenGameOverPop() override;
    void OpenStageRefusedPop(int stage, const std::string& reason) override;
};

}  // namespace snackvolt
