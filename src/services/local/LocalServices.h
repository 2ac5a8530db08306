/*
 * Declares local doubles for outside services. Each class takes its interface and events from the
 * service, and Record and AnswerLater from StandIn. They differ in what they keep: remote config,
 * notifications and the social network hold a value between calls, while remote settings,
 * attribution and data privacy read Settings at the moment they answer.
 */
#pragma once

#include "services/Settings.h"
#include "services/local/StandIn.h"
#include "services/outside/AnalyticsService.h"
#include "services/outside/AttributionService.h"
#include "services/outside/DataPrivacyService.h"
#include "services/outside/Haptics.h"
#include "services/outside/NotificationService.h"
#include "services/outside/RemoteConfig.h"
#include "services/outside/RemoteSettings.h"
#include "services/outside/SocialService.h"

namespace snackvolt {

// The stand-ins that show nothing: each answers from the settings or records what it is told.

class LocalRemoteConfig final : public StandIn, public RemoteConfig {
public:
    void Fetch() override;
    float GetFloat(std::string_view key) const override;

private:
    // The settings as the last completed Fetch found them. GetFloat reads this copy and not the
    // live settings.
    Settings::RemoteConfig m_Fetched;
};

// Has no fetch step: a lookup reads the current settings, so a change there shows at the next
// call.
class LocalRemoteSettings final : public StandIn, public RemoteSettings {
public:
    bool GetBool(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
};

/// Reports a tracked session, and then an attribution to the network that the settings name.
class LocalAttribution final : public StandIn, public AttributionService {
public:
    void StartTracking(const AttributionConfig& config) override;
    std::string AdvertisingId() const override { return Settings::Current().attribution.advertisingId; }

private:
    // Runs through AnswerLater and not inside StartTracking, so handlers aren't called before that
    // returns.
    void Report();
};

/// Records each event under its own name.
class LocalAnalytics final : public StandIn, public AnalyticsService {
public:
    void Initialize() override { Record("initialize"); }
    void CheckDependencies() override;
    void LogEvent(std::string_view name) override { Record(name); }
};

class LocalNotifications final : public StandIn, public NotificationService {
public:
    void Schedule(Notification notification) override;
    void CancelPending() override;
    // Returns the member itself, so a reference that the caller keeps changes with the next
    // Schedule or CancelPending.
    const std::optional<Notification>& Pending() const override { return m_Pending; }

private:
    // One slot: a second Schedule overwrites the first, and CancelPending leaves it empty.
    std::optional<Notification> m_Pending;
};

class LocalSocial final : public StandIn, public SocialService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void ReportActivation() override { Record("activate"); }

private:
    // Turns true a frame after Initialize, and nothing here sets it back.
    bool m_IsInitialized = false;
};

/// Records "light", "medium", "heavy" or "success".
class LocalHaptics final : public StandIn, public Haptics {
public:
    void Play(Haptic haptic) override;
};

class LocalDataPrivacy final : public StandIn, public DataPrivacyService {
public:
    void FetchPrivacyUrl(const Component& asker, Answer success, Answer failure) override;
    void RefreshOptOutStatus() override { Record("refresh opt-out status"); }
};

}  // namespace snackvolt
