/*
 * Answers the game's service calls from the local settings. A call that owes a reply hands a
 * lambda to AnswerLater, so the reply comes a frame later and the caller may still subscribe right
 * after asking. Where a reply changes state, the state is set before the event that announces it.
 */
#include "services/local/LocalServices.h"

namespace snackvolt {

void LocalRemoteConfig::Fetch() {
    Record("fetch");
    AnswerLater([this] {
        // Copied before the event, so that subscribers read the new values. Later changes to the
        // settings stay unseen until another Fetch.
        m_Fetched = Settings::Current().remoteConfig;
        onFetchCompleted.Raise();
    });
}

float LocalRemoteConfig::GetFloat(std::string_view key) const {
    if (key == "MoneyPaypalVersion") return m_Fetched.moneyPaypalVersion;
    if (key == "AdsActive") return m_Fetched.adsActive;
    return 0;
}

bool LocalRemoteSettings::GetBool(std::string_view key) const {
    return key == "brutePaypal" && Settings::Current().remoteSettings.brutePaypal;
}

std::string LocalRemoteSettings::GetString(std::string_view key) const {
    const Settings::RemoteSettings& values = Settings::Current().remoteSettings;
    if (key == "excludeIDFA") return values.excludeIDFA;
    if (key == "notification") return values.notification;
    return {};
}

void LocalAttribution::StartTracking(const AttributionConfig&) {
    Record("start tracking");
    AnswerLater([this] { Report(); });
}

void LocalAttribution::Report() {
    onSessionSuccess.Raise({.message = "Recorded on this machine only"});

    Attribution attribution;
    const std::string& network = Settings::Current().attribution.network;
    // A network "X" puts "X" in both fields. With no network the event is still raised, with every
    // field absent.
    if (!network.empty()) attribution.network = attribution.trackerName = network;
    onAttributionChanged.Raise(attribution);
}

void LocalAnalytics::CheckDependencies() {
    AnswerLater([this] { onDependenciesChecked.Raise({}); });
}

void LocalNotifications::Schedule(Notification notification) {
    Record("schedule");
    m_Pending = std::move(notification);
}

void LocalNotifications::CancelPending() {
    Record("cancel");
    m_Pending.reset();
}

void LocalSocial::Initialize() {
    Record("initialize");
    AnswerLater([this] {
        m_IsInitialized = true;
        onInitializeFinished.Raise();
    });
}

void LocalHaptics::Play(Haptic haptic) {
    // Indexed by the enumerator, so the order must match Haptic: Medium is 1 and gives "medium".
    constexpr std::string_view kNames[] = {"light", "medium", "heavy", "success"};
    if (enabled) Record(kNames[static_cast<int>(haptic)]);
}

void LocalDataPrivacy::FetchPrivacyUrl(const Component& asker, Answer success, Answer failure) {
    Record("fetch privacy page");
    // The asker may be destroyed before the next frame, so a Handle is kept in place of the
    // reference, and neither callback runs once it is gone.
    AnswerLater([asker = Handle{asker}, success = std::move(success), failure = std::move(failure)] {
        if (!asker) return;
        const std::string& page = Settings::Current().addresses.dataPrivacyPage;
        if (page.empty())
            failure("no privacy page is set");
        else
            success(page);
    });
}

}  // namespace snackvolt
