/*
 * Creates the services once per game and the components that use them once per scene. Services
 * sits on a child of the persistent root and is reused by later scenes, while the glue object
 * belongs to the scene it is built for.
 */
#include "services/Services.h"

#include "engine/Engine.h"
#include "services/GlobalDataHandler.h"
#include "services/ads/ADController.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalGamesService.h"
#include "services/local/LocalServices.h"
#include "services/local/LocalStore.h"
#include "services/wrappers/AnalyticsManager.h"
#include "services/wrappers/GCIC_Manager.h"
#include "services/wrappers/SocialInitManager.h"
#include "services/wrappers/SocialShare_Manager.h"

namespace snackvolt {

Services::Services(GameObject& host)
    : ads(host.Add<LocalAds>()),
      store(host.Add<LocalStore>()),
      remoteConfig(host.Add<LocalRemoteConfig>()),
      remoteSettings(host.Add<LocalRemoteSettings>()),
      attribution(host.Add<LocalAttribution>()),
      analytics(host.Add<LocalAnalytics>()),
      notifications(host.Add<LocalNotifications>()),
      social(host.Add<LocalSocial>()),
      gamesService(host.Add<LocalGamesService>()),
      haptics(host.Add<LocalHaptics>()),
      dataPrivacy(host.Add<LocalDataPrivacy>()) {}

void BuildServices(GameObject& sceneRoot) {
    // Must come first, because GlobalDataHandler reaches for Services as it awakes.
    if (Services::FindInstance() == nullptr) {
        GameObject& host = Engine::Current().PersistentRoot().AddChild("Services");
        // The host is passed twice over: as the object that gets the component, and as the
        // argument its constructor adds the services to.
        host.Add<Services>(host);
    }

    // Kept inactive until all its components are in place, and only then switched on as a whole.
    GameObject& glue = sceneRoot.AddInactiveChild("ServiceGlue");
    glue.Add<GlobalDataHandler>();
    glue.Add<ADController>();
    glue.Add<Varnix::AnalyticsManager>();
    glue.Add<SocialInitManager>();
    glue.Add<SocialShare_Manager>();
    glue.Add<GCIC_Manager>();
    glue.SetActive(true);
}

}  // namespace snackvolt
