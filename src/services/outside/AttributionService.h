#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace snackvolt {

/// Where an install came from. Any field may be absent.
struct Attribution {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel,
        adid;
};

/// How the report of a session or an event went. Any text may be absent.
struct TrackingResult {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
    bool willRetry = false;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    Environment environment = Environment::Production;
    bool launchDeferredDeeplink = true;
};

/// The install-attribution service.
class AttributionService {
public:
    virtual void StartTracking(const AttributionConfig& config) = 0;
    /// Empty if the device has none.
    virtual std::string AdvertisingId() const = 0;

    Event<const Attribution&> onAttributionChanged;
    Event<const TrackingResult&> onEventSuccess;
    Event<const TrackingResult&> onEventFailure;
    Event<const TrackingResult&> onSessionSuccess;
    Event<const TrackingResult&> onSessionFailure;
    Event<const std::optional<std::string>&> onDeferredDeeplink;
    Event<std::string_view> onLogMessage;

protected:
    ~AttributionService() = default;
};

}  // namespace snackvolt
