#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/Time.h"

namespace snackvolt {

/// The share popup's way to the social network. Nothing is shared: no link leaves the machine.
class SocialShare_Manager final : public Component, public SceneInstance<SocialShare_Manager> {
public:
    void ShareLink() {}
    /// Stops game time while the network's own dialog hides the game.
    void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
};

}  // namespace snackvolt
