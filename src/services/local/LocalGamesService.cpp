/*
 * Keeps the sign-in state, best scores and won achievements in the preference store, the lists as
 * separated text. A report loads its list, changes it and writes it back whole, so no copy is held
 * between calls. Reports and screens need a signed-in player, and reports also an id that passes
 * IsId; otherwise nothing is stored or shown.
 */
#include "services/local/LocalGamesService.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Port.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"
#include "services/Settings.h"
#include "services/local/GamesPresenter.h"

namespace snackvolt {
namespace {

// What the service keeps, as a platform would on its servers.
constexpr std::string_view kSignedInKey = "GamesService.SignedIn";
/// "id:best|id:best".
constexpr std::string_view kBestsKey = "GamesService.Bests";
/// "id|id", in the order of winning.
constexpr std::string_view kWonKey = "GamesService.Achievements";
constexpr float kWon = 100;

PreferenceStore& Store() {
    return *Engine::Current().GetDevices().prefs;
}

/// The ids are the game's own; one that could break the stored lists is refused.
bool IsId(std::string_view id) {
    // Neither ':' nor '|' gets through, so an id can't be mistaken for a separator in the stored
    // text.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Empty parts are dropped: "a||b|" gives a and b. The parts are views into the text, so the
// callers keep the stored string in a local.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) parts.push_back(text.substr(0, end));
        // The last part has no separator after it, so end + 1 would run past the text: for "ab",
        // end is 2, and 2 characters are removed, not 3.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

/// Leaves out whatever doesn't read as an id and a number.
std::vector<GamesPresenter::Best> LoadBests() {
    std::vector<GamesPresenter::Best> bests;
    const std::string stored = Store().GetString(kBestsKey);
    for (std::string_view entry : Split(stored, '|')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos || !IsId(entry.substr(0, colon))) continue;
        const std::string_view digits = entry.substr(colon + 1);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number has to fill the rest of the entry: "12x" stops at the x and is left out, as
        // is an empty or overflowing one.
        if (error != std::errc{} || end != digits.data() + digits.size()) continue;
        bests.push_back({std::string{entry.substr(0, colon)}, value});
    }
    return bests;
}

void StoreBests(const std::vector<GamesPresenter::Best>& bests) {
    std::string text;
    for (const auto& [leaderboard, value] : bests)
        text += (text.empty() ? "" : "|") + leaderboard + ":" + std::to_string(value);
    Store().SetString(kBestsKey, text);
}

std::vector<std::string> LoadWon() {
    std::vector<std::string> won;
    const std::string stored = Store().GetString(kWonKey);
    for (std::string_view id : Split(stored, '|'))
        if (IsId(id)) won.emplace_back(id);
    return won;
}

Routine Co_SignIn(Handle<const Component> asker, GamesService::SignedIn finished, bool signedIn) {
    co_await NextFrame{};
    // Stored before the callback, so that finished already finds the player authenticated. A
    // refusal leaves the stored state as it was.
    if (signedIn) Store().SetInt(kSignedInKey, 1);
    if (asker) finished(signedIn);
}

}  // namespace

bool LocalGamesService::IsAuthenticated() const {
    return Settings::Current().gamesService.signedIn || Store().GetInt(kSignedInKey) == 1;
}

void LocalGamesService::SignIn(const Component& asker, SignedIn finished) {
    Record("sign in");
    // Decided when asked, delivered a frame later. A player who is signed in already succeeds even
    // if the setting says Failed.
    const bool signedIn =
        IsAuthenticated() || Settings::Current().gamesService.signIn == SignInResult::Succeeded;
    StartRoutine(Co_SignIn(asker, std::move(finished), signedIn));
}

void LocalGamesService::SignOut() {
    Record("sign out");
    Store().SetInt(kSignedInKey, 0);
}

void LocalGamesService::ReportScore(std::string_view leaderboard, std::int64_t value) {
    if (!IsAuthenticated() || !IsId(leaderboard)) return;
    Record("report score " + std::string{leaderboard});
    std::vector<GamesPresenter::Best> bests = LoadBests();
    // A first score is stored whatever its value. After a best of 100, 120 replaces it, while 80
    // or another 100 returns without writing.
    const auto best = std::ranges::find(bests, leaderboard, &GamesPresenter::Best::leaderboard);
    if (best == bests.end())
        bests.push_back({std::string{leaderboard}, value});
    else if (value > best->value)
        best->value = value;
    else
        return;
    StoreBests(bests);
}

void LocalGamesService::ReportProgress(std::string_view achievement, float percent) {
    // Partial progress is dropped, not accumulated: 99 leaves no trace, and 100 wins.
    if (!IsAuthenticated() || !IsId(achievement) || percent < kWon) return;
    Record("report progress " + std::string{achievement});
    std::vector<std::string> won = LoadWon();
    // A repeated win is ignored, which keeps the list in the order of first winning.
    if (std::ranges::find(won, achievement) != won.end()) return;
    won.emplace_back(achievement);
    std::string text;
    for (const std::string& id : won)
        text += (text.empty() ? "" : "|") + id;
    Store().SetString(kWonKey, text);
}

void LocalGamesService::ShowLeaderboardUI() {
    Record("show leaderboards");
    if (GamesPresenter* screen = Port<GamesPresenter>::Find(); screen != nullptr && IsAuthenticated())
        screen->ShowLeaderboards(LoadBests());
}

void LocalGamesService::ShowAchievementsUI() {
    Record("show achievements");
    // A signed-in player who has won nothing yet still gets the screen, with an empty list.
    if (GamesPresenter* screen = Port<GamesPresenter>::Find(); screen != nullptr && IsAuthenticated())
        screen->ShowAchievements(LoadWon());
}

}  // namespace snackvolt
