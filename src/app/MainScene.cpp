#include "app/Scenes.h"
#include "core/CoreLayout.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "match/MatchLayout.h"
#include "match/MatchManager.h"
#include "screens/title/TitleScenes.h"
#include "screens/title/UI_Main.h"
#include "services/Services.h"

namespace snackvolt {
namespace {

void ConnectPorts() {
    // From the services.

    // From the core.
    Port<StageStarter>::Connect(MatchManager::Instance());
    Port<LoadingDisplay>::Connect(UI_Main::Instance());

    // From the stage.

    // From the screens.
}

}  // namespace

void BuildMainScene(GameObject& root) {
    // Services.
    BuildServices(root);

    // Core. A screen adds its root to GameManager::m_UIRootInfo.
    BuildCore(root);

    // The stage.
    BuildMatch(root);

    // Screens.
    BuildTitleScreen(root);

    // Popups.

    // The reward layer.

    ConnectPorts();
}

}  // namespace snackvolt
