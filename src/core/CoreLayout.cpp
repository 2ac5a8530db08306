/*
 * Puts the core's components into the main scene, one child object each, and sets two cheat
 * switches from the settings. Game loads the settings before any scene, so Settings::Current()
 * already holds the player's choices when this runs.
 */
#include "core/CoreLayout.h"

#include "core/Cheat.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "services/Settings.h"

namespace snackvolt {

void BuildCore(GameObject& root) {
    const Settings::Cheats& cheats = Settings::Current().cheats;
    root.AddChild("GameManager").Add<GameManager>().isCheatModeOn = cheats.panel;
    root.AddChild("Cheat").Add<Cheat>().ShowLeftMove = cheats.showMovesLeft;
    root.AddChild("ObjectPool").Add<ObjectPool>();
    root.AddChild(SoundManager::kObjectName).Add<SoundManager>();
    root.AddChild(TableDataManager::kObjectName).Add<TableDataManager>();
    root.AddChild(TimeManager::kObjectName).Add<TimeManager>();
}

}  // namespace snackvolt
