#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class MissionMenu;
struct Stage;

/// The goal preview with which every stage starts. Play begins when it has closed.
class MissionPop final : public BackClickPop {
public:
    static constexpr int kMostGoals = 4;

    Label* title = nullptr;
    Label* missiontxt = nullptr;
    Label* missionscore = nullptr;
    /// The rows for one, two, three and four goals.
    std::array<MissionMenu*, kMostGoals> missionmenu{};

    void Init() override;
    void MissioninfoSetting(const Stage& stage);
    void Click_MissionPop();
    void BackButtonClick() override { Click_MissionPop(); }
    /// The end of the closing animation.
    void Mission_Pop();
};

void BuildMissionPop(GameObject& popup);

}  // namespace snackvolt
