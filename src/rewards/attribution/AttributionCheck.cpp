/*
 * Starts attribution tracking and switches cash mode on when one of its checks says so. Start
 * first asks the remote settings, which can set the flag at once, and then launches a routine that
 * subscribes to the attribution service and starts it after a short wait. Later the service calls
 * back: a change of attribution may set the flag and makes the reward screens check themselves
 * again, while the other callbacks just write to the log.
 */
#include "rewards/attribution/AttributionCheck.h"

#include <optional>
#include <string>

#include "core/util/Strings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "platform/Log.h"
#include "services/GlobalDataHandler.h"
#include "services/RewardScreens.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/outside/AttributionService.h"
#include "services/outside/RemoteSettings.h"

namespace snackvolt {
namespace {

constexpr double kStartDelay = 0.2;
// Compared exactly, upper and lower case included.
constexpr std::string_view kOrganic = "Organic";

// An absent value leaves no line at all, whereas one that is present but empty still logs its
// label.
void LogField(std::string_view label, const std::optional<std::string>& value) {
    if (value) Log::Debug("{}{}", label, *value);
}

// One printer serves four callbacks: the token and callback id are logged for events, and the
// retry flag for failures.
void LogResult(std::string_view headline, const TrackingResult& result, bool isEvent, bool isFailure) {
    Log::Debug("{}", headline);
    LogField("Message: ", result.message);
    LogField("Timestamp: ", result.timestamp);
    LogField("Adid: ", result.adid);
    if (isEvent) {
        LogField("EventToken: ", result.eventToken);
        LogField("CallbackId: ", result.callbackId);
    }
    LogField("JsonResponse: ", result.jsonResponse);
    if (isFailure) Log::Debug("WillRetry: {}", result.willRetry ? "True" : "False");
}

// Looks for the id as a whole entry between bars: with "a1|b2", the id "b2" matches on the second
// pass and "b" doesn't match. An empty id is refused outright, so it can't match an empty entry.
bool IsOnRemoteList(const std::string& list, const std::string& advertisingId) {
    for (const std::string_view entry : Strings::Split(list, '|')) {
        Log::Debug("{}", advertisingId);
        if (!advertisingId.empty() && entry == advertisingId) return true;
    }
    return false;
}

}  // namespace

AttributionCheck& AttributionCheck::AddTo() {
    // Calling this again is harmless to the state: the existing instance is returned and no second
    // one subscribes to the service.
    if (AttributionCheck* kept = FindInstance()) return *kept;
    return Engine::Current().PersistentRoot().AddChild("AttributionCheck").Add<AttributionCheck>();
}

void AttributionCheck::Start() {
    const Services& services = Services::Instance();
    // Whatever the key's name suggests, an id found on this list turns cash mode on.
    const std::string list = services.remoteSettings.GetString("excludeIDFA");
    // The switch wins over the list, which is then not searched. A list that is empty or holds the
    // word "null" counts as no list, and the advertising id isn't even asked for.
    if (services.remoteSettings.GetBool("brutePaypal")) {
        GlobalDataHandler::setPayPalActive(true);
    } else if (!list.empty() && list != "null" &&
               IsOnRemoteList(list, services.attribution.AdvertisingId())) {
        GlobalDataHandler::setPayPalActive(true);
    }
    // Tracking starts whatever the checks above found, since its callbacks do the logging as well.
    StartRoutine(Co_StartTracking());
}

Routine AttributionCheck::Co_StartTracking() {
    co_await Seconds{kStartDelay};
    AttributionService& attribution = Services::Instance().attribution;
    // All the handlers are in place before StartTracking, so a result that arrives as soon as
    // tracking starts still finds its listener.
    attribution.onAttributionChanged.Subscribe(
        *this, [this](const Attribution& a) { AttributionChangedCallback(a); });
    attribution.onEventSuccess.Subscribe(*this, [this](const TrackingResult& r) { EventSuccessCallback(r); });
    attribution.onEventFailure.Subscribe(*this, [this](const TrackingResult& r) { EventFailureCallback(r); });
    attribution.onSessionSuccess.Subscribe(*this,
                                           [this](const TrackingResult& r) { SessionSuccessCallback(r); });
    attribution.onSessionFailure.Subscribe(*this,
                                           [this](const TrackingResult& r) { SessionFailureCallback(r); });
    attribution.onDeferredDeeplink.Subscribe(
        *this, [this](const std::optional<std::string>& url) { DeferredDeeplinkCallback(url); });
    attribution.onLogMessage.Subscribe(*this, [](std::string_view message) { Log::Debug("{}", message); });
    attribution.StartTracking({.appToken = Settings::Current().attribution.token,
                               .environment = AttributionConfig::Environment::Production,
                               .launchDeferredDeeplink = true});
}

void AttributionCheck::AttributionChangedCallback(const Attribution& attribution) {
    Log::Debug("Attribution changed!");
    LogField("Tracker name: ", attribution.trackerName);
    LogField("Tracker token: ", attribution.trackerToken);
    LogField("Network: ", attribution.network);
    LogField("Campaign: ", attribution.campaign);
    LogField("Adgroup: ", attribution.adgroup);
    LogField("Creative: ", attribution.creative);
    LogField("Click label: ", attribution.clickLabel);
    LogField("ADID: ", attribution.adid);
    // Without a network there is nothing to judge, so neither the flag nor the screens are
    // touched.
    if (!attribution.network) return;
    // "Organic" leaves the flag as it was, so cash mode that the remote settings turned on stays
    // on. Any other value sets it, even an empty one. This comes before checkUI, so that the
    // screens see the new state.
    if (*attribution.network != kOrganic) GlobalDataHandler::setPayPalActive(true);
    // There may be no reward screens at this moment; the flag is kept for them all the same.
    if (RewardScreens* screens = Port<RewardScreens>::Find()) screens->checkUI();
}

void AttributionCheck::EventSuccessCallback(const TrackingResult& result) {
    LogResult("Event tracked successfully!", result, /*isEvent=*/true, /*isFailure=*/false);
}

void AttributionCheck::EventFailureCallback(const TrackingResult& result) {
    LogResult("Event tracking failed!", result, /*isEvent=*/true, /*isFailure=*/true);
}

void AttributionCheck::SessionSuccessCallback(const TrackingResult& result) {
    LogResult("Session tracked successfully!", result, /*isEvent=*/false, /*isFailure=*/false);
}

void AttributionCheck::SessionFailureCallback(const TrackingResult& result) {
    LogResult("Session tracking failed!", result, /*isEvent=*/false, /*isFailure=*/true);
}

void AttributionCheck::DeferredDeeplinkCallback(const std::optional<std::string>& url) {
    Log::Debug("Deferred deeplink reported!");
    if (url) {
        Log::Debug("Deeplink URL: {}", *url);
    } else {
        Log::Debug("Deeplink URL is null!");
    }
}

void AttributionCheck::HandleGooglePlayId(const std::string& adId) {
    Log::Debug("Google Play Ad ID = {}", adId);
}

}  // namespace snackvolt
