#pragma once

#include <gmock/gmock.h>

#include "core/CoreLayout.h"
#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "engine/Port.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "support/EngineTest.h"

namespace snackvolt {

namespace Prefs = SecurityPlayerPrefs;

/// The core and the services alone, with the default settings and no screens.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        Settings::Current() = Settings::Load(*devices.resources, "");
        engine.RegisterScene("core", [this](GameObject& root) {
            BuildServices(root);
            BuildCore(root);
            if (addToScene) addToScene(root);
        });
    }

    /// Runs a new scene to the end of loading. The store and the clock stay, so a second call is a restart.
    void Launch() {
        engine.LoadScene("core");
        Player::RunFrames(1);
        ASSERT_TRUE(Player::WaitUntil([] { return Manager().IsLoaded(); }));
    }

    void SetClock(DateTime time) { devices.clock->Advance(time.SecondsSince(devices.clock->Now())); }

    static GameManager& Manager() { return GameManager::Instance(); }
    static GameData& Data() { return Manager().m_GameData; }

    Engine::SceneBuilder addToScene;
};

}  // namespace snackvolt
