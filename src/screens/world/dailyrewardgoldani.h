#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class WorldMapUI;

/// Coins that burst from the middle of the screen and fly to the gold counter, each time the object is
/// activated.
class dailyrewardgoldani final : public Component {
public:
    /// Adds the flight, inactive. `counter` is where the coins land.
    static GameObject& AddTo(WorldMapUI& hud, Vec2 counter);

    explicit dailyrewardgoldani(WorldMapUI& hud) : m_worldmap(hud) {}

    /// The last coin has landed, so the counter starts counting.
    void rewardgoldaniend();

private:
    WorldMapUI& m_worldmap;
};

}  // namespace snackvolt
