#pragma once

#include "services/local/StandIn.h"
#include "services/outside/GamesService.h"

namespace snackvolt {

/// Stands in for the games service. A sign-in ends as the settings say; the player who signs in stays so
/// across launches, and the best scores and the achievements won are kept in the preference store, where a
/// GamesPresenter shows them. Nothing leaves the machine.
class LocalGamesService final : public StandIn, public GamesService {
public:
    bool IsAuthenticated() const override;
    void SignIn(const Component& asker, SignedIn finished) override;
    void SignOut() override;
    void ReportScore(std::string_view leaderboard, std::int64_t value) override;
    void ReportProgress(std::string_view achievement, float percent) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
};

}  // namespace snackvolt
