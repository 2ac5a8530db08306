#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "harness/Player.h"
#include "platform/Devices.h"
#include "support/LogWatch.h"

namespace snackvolt {

/// A bare engine on headless devices, with an empty active scene.
class EngineTest : public testing::Test {
protected:
    GameObject& Root() { return engine.SceneRoot(); }

    LogWatch& log = LogWatch::Current();
    Devices devices = OpenDevices({});
    Engine engine{devices, 1};
};

}  // namespace snackvolt
