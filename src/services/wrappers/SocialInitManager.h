#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// Starts the social service, and tells it that the game has been opened.
class SocialInitManager final : public Component {
private:
    void Awake() override;
};

}  // namespace snackvolt
