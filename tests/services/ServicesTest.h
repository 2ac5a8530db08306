#pragma once

#include "platform/PreferenceStore.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "support/EngineTest.h"

namespace snackvolt {

/// The services layer alone, with the default settings. Change `settings` as the test needs, then Launch.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { settings = Settings::Load(*devices.resources, ""); }

    /// Builds the layer, and lets the remote configuration arrive.
    void Launch() {
        BuildServices(Root());
        Player::RunFrames(1);
    }

    template <class LocalService>
    static LocalService& StandInFor() {
        return *Services::Instance().Object().Find<LocalService>();
    }

    Settings& settings = Settings::Current();
    PreferenceStore& prefs = *devices.prefs;
    /// Something on a screen that asks the services for things.
    Component& screen = Root().AddChild("Screen").Add<Component>();
};

}  // namespace snackvolt
