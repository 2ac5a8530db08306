#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class AdsService;
class AnalyticsService;
class AttributionService;
class DataPrivacyService;
class GamesService;
class Haptics;
class NotificationService;
class RemoteConfig;
class RemoteSettings;
class SocialService;
class StoreService;

/// The outside services, whose interfaces are in services/outside. None of them answers inside the call
/// that asked. Made by BuildServices and kept across scenes, so the references last as long as the game.
class Services final : public Component, public SceneInstance<Services> {
public:
    /// Puts a local stand-in for each service on `host`.
    explicit Services(GameObject& host);

    AdsService& ads;
    StoreService& store;
    RemoteConfig& remoteConfig;
    RemoteSettings& remoteSettings;
    AttributionService& attribution;
    AnalyticsService& analytics;
    NotificationService& notifications;
    SocialService& social;
    GamesService& gamesService;
    Haptics& haptics;
    DataPrivacyService& dataPrivacy;
};

/// Adds the services layer to a scene: GlobalDataHandler, the ads glue and the wrappers, and Services if the
/// game has none yet. It comes before everything that uses them.
void BuildServices(GameObject& sceneRoot);

}  // namespace snackvolt
