#include "app/Game.h"

#include "app/Scenes.h"
#include "screens/title/TitleScenes.h"
#include "services/Settings.h"

namespace snackvolt {

Game::Game(const GameOptions& options)
    : m_Devices(OpenDevices(options.devices)), m_Engine(m_Devices, options.seed) {
    Settings::Current() = Settings::Load(*m_Devices.resources, m_Devices.dataFolder);
    if (options.prepare) options.prepare(m_Devices);

    m_Engine.RegisterScene(kIntroScene, BuildIntroScene);
    m_Engine.RegisterScene(kLogoScene, BuildLogoScene);
    m_Engine.RegisterScene(kMainScene, BuildMainScene);
    m_Engine.LoadScene(options.skipIntro ? kMainScene : kIntroScene);
}

}  // namespace snackvolt
