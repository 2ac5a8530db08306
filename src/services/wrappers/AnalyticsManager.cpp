/*
 * Forwards event names to the analytics service, and at start asks it to check its dependencies,
 * logging an error if some are unresolved.
 */
#include "services/wrappers/AnalyticsManager.h"

#include "platform/Log.h"
#include "services/Services.h"
#include "services/outside/AnalyticsService.h"

namespace snackvolt::Varnix {

void AnalyticsManager::Log(std::string_view message) {
    Services::Instance().analytics.LogEvent(message);
}

void AnalyticsManager::Awake() {
    AnalyticsService& analytics = Services::Instance().analytics;
    // Subscribed before the check is asked for, so the answer can't be missed.
    analytics.onDependenciesChecked.Subscribe(*this, [](std::string_view unresolved) {
        if (!unresolved.empty()) Log::Error("Could not resolve all analytics dependencies: {}", unresolved);
    });
    analytics.CheckDependencies();
}

}  // namespace snackvolt::Varnix
