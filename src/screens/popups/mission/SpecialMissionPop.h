#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Shows how far the player is through the special mission's chain of stages, and starts the next one.
class SpecialMissionPop final : public BackClickPop {
public:
    static constexpr int kLevels = 5;

    Label* titletxt = nullptr;
    Label* subtitletxt = nullptr;
    Label* buttontxt = nullptr;
    /// The mark of each stage, shown once it is cleared.
    std::array<GameObject*, kLevels> missionlevel{};
    int tempcnt = 0;  ///< How often the next stage's mark has been switched.

    void Init() override;
    void MissionLevelSetting();
    /// Blinks the next stage's mark.
    Routine NowMissionNotice();

    void PlayButtonClick();
    void ExitButtonClick();
    void BackButtonClick() override { ExitButtonClick(); }
};

void BuildSpecialMissionPop(GameObject& popup);

}  // namespace snackvolt
