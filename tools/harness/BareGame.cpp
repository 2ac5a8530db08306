/*
 * Sets up a stage scene without the rest of the game and runs frames until it has loaded. Settings
 * are read before options.prepare may change the devices, and both come before the scene is built.
 */
#include "harness/BareGame.h"

#include "core/CoreLayout.h"
#include "core/GameManager.h"
#include "engine/Port.h"
#include "match/MatchLayout.h"
#include "match/MatchManager.h"
#include "services/Services.h"
#include "services/Settings.h"

namespace snackvolt {

BareGame::BareGame(const GameOptions& options, const Engine::SceneBuilder& extras)
    : m_Devices(OpenDevices(options.devices)), m_Engine(m_Devices, options.seed) {
    Settings::Current() = Settings::Load(*m_Devices.resources, m_Devices.dataFolder);
    if (options.prepare) options.prepare(m_Devices);

    // The builder holds its own copy of extras, so it doesn't depend on the constructor's
    // argument, which may be a temporary.
    m_Engine.RegisterScene("Stage", [extras](GameObject& root) {
        BuildServices(root);
        BuildCore(root);
        BuildMatch(root);
        Port<StageStarter>::Connect(MatchManager::Instance());
        if (extras) extras(root);
    });
    m_Engine.LoadScene("Stage");
    do {
        m_Engine.RunFrame();
    } while (!GameManager::Instance().IsLoaded());
}

}  // namespace snackvolt
