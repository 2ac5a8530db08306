#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace snackvolt {

class Component;

/// The platform's service for achievements and leaderboards. It keeps what it is told for the player who is
/// signed in, and shows it on screens of its own.
class GamesService {
public:
    using SignedIn = std::function<void(bool signedIn)>;

    virtual bool IsAuthenticated() const = 0;
    /// Asks the player to sign in, and tells `finished` on a later frame whether that worked, unless `asker`
    /// is gone by then.
    virtual void SignIn(const Component& asker, SignedIn finished) = 0;
    virtual void SignOut() = 0;

    /// A score on a leaderboard, which keeps the best. Ignored while nobody is signed in.
    virtual void ReportScore(std::string_view leaderboard, std::int64_t value) = 0;
    /// How far the player has come towards an achievement, in per cent: 100 wins it.
    virtual void ReportProgress(std::string_view achievement, float percent) = 0;

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

protected:
    ~GamesService() = default;
};

}  // namespace snackvolt
