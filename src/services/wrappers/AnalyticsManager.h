#pragma once

#include <string_view>

#include "engine/Component.h"

namespace snackvolt::Varnix {

/// The main game's way to the analytics service. One in the scene.
class AnalyticsManager final : public Component {
public:
    /// Logs an event of that name, without parameters.
    static void Log(std::string_view message);

private:
    void Awake() override;
};

}  // namespace snackvolt::Varnix
