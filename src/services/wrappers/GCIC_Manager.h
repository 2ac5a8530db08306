#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "services/Services.h"
#include "services/outside/GamesService.h"

namespace snackvolt {

/// The main game's way to the games service.
class GCIC_Manager final : public Component, public SceneInstance<GCIC_Manager> {
public:
    bool isLogin() const { return Service().IsAuthenticated(); }
    /// Tells `finished` on a later frame whether the player is signed in, unless `asker` is gone by then.
    void LoginGC(const Component& asker, GamesService::SignedIn finished) const {
        Service().SignIn(asker, std::move(finished));
    }
    void LogoutGPGS() const { Service().SignOut(); }

    void ReportProgress(std::string_view id, float value) const { Service().ReportProgress(id, value); }
    void ReportScore(std::string_view id, std::int64_t value) const { Service().ReportScore(id, value); }
    void ShowAchievementsUI() const { Service().ShowAchievementsUI(); }
    void ShowLeaderboardUI() const { Service().ShowLeaderboardUI(); }

private:
    static GamesService& Service() { return Services::Instance().gamesService; }
};

}  // namespace snackvolt
