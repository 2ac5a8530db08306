#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snackvolt {

/// The screen on which the games service's stand-in shows what it keeps, reached through
/// Port<GamesPresenter>.
class GamesPresenter {
public:
    struct Best {
        std::string leaderboard;
        std::int64_t value;
    };

    /// The player's best on each leaderboard that has had a score.
    virtual void ShowLeaderboards(std::vector<Best> bests) = 0;
    /// The achievements that the player has won, in the order of winning.
    virtual void ShowAchievements(std::vector<std::string> won) = 0;

protected:
    ~GamesPresenter() = default;
};

}  // namespace snackvolt
