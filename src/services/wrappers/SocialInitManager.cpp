/*
 * Starts the social service with the scene and reports an activation once it has started.
 */
#include "services/wrappers/SocialInitManager.h"

#include "platform/Log.h"
#include "services/Services.h"
#include "services/outside/SocialService.h"

namespace snackvolt {

void SocialInitManager::Awake() {
    SocialService& social = Services::Instance().social;
    // A service that is already running is left alone, with no second subscription or activation
    // report.
    if (social.IsInitialized()) return;
    social.onInitializeFinished.Subscribe(*this, [&social] {
        Log::Debug("The social service {}.", social.IsInitialized() ? "has started" : "failed to start");
        if (social.IsInitialized()) social.ReportActivation();
    });
    social.Initialize();
}

}  // namespace snackvolt
