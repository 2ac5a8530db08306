#include "app/Game.h"

#include "app/Scenes.h"
#include "services/Settings.h"

namespace snackvolt {

Game::Game(const GameOptions& options)
    : m_Devices(OpenDevices(options.devices)), m_Engine(m_Devices, options.seed) {
    Settings::Current() = Settings::Load(*m_Devices.resources, m_Devices.dataFolder);
    if (options.prepare) options.prepare(m_Devices);

    m_Engine.RegisterScene("Threematch", BuildMainScene);
    m_Engine.LoadScene("Threematch");
}

}  // namespace snackvolt
