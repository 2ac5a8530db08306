#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

struct Attribution;
struct TrackingResult;

/// Decides whether this install goes into cash mode: when the remote switch forces it, when the device's
/// advertising id is on the remote list, or when the attribution service reports a source that isn't
/// organic. It only ever sets the flag. Kept across scenes; the first one made is the one.
class AttributionCheck final : public Component, public SceneInstance<AttributionCheck> {
public:
    /// The one kept instance, made if there is none yet.
    static AttributionCheck& AddTo();

    void AttributionChangedCallback(const Attribution& attribution);
    void EventSuccessCallback(const TrackingResult& result);
    void EventFailureCallback(const TrackingResult& result);
    void SessionSuccessCallback(const TrackingResult& result);
    void SessionFailureCallback(const TrackingResult& result);
    void DeferredDeeplinkCallback(const std::optional<std::string>& url);
    void HandleGooglePlayId(const std::string& adId);

private:
    void Start() override;
    Routine Co_StartTracking();
};

}  // namespace snackvolt
