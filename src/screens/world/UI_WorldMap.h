#pragma once

#include "core/UI_Base.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// The world-map screen. Each entry refreshes the HUD and the route, and may open one popup that is due.
class UI_WorldMap final : public UI_Base, public SceneInstance<UI_WorldMap> {
public:
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}

    void StartUI() override;
    void EndUI() override {}

    /// Shows the save as it is now, on entry and after a restore.
    void MyDataSetting();

private:
    Routine SpecialPopDisplay();
};

}  // namespace snackvolt
