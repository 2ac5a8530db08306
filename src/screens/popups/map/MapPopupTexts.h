#pragma once

namespace snackvolt::MapPopupText {

// The rows of the text table that the world map's small popups show.
inline constexpr int kLeaderboard = 0;
inline constexpr int kAchievements = 1;
inline constexpr int kRateTitle = 5;
inline constexpr int kRateInfo = 6;
inline constexpr int kRateNow = 7;
inline constexpr int kGatewayTitle = 11;
inline constexpr int kStarsNeeded = 12;
inline constexpr int kOrPayGold = 13;
inline constexpr int kUnlock = 14;
inline constexpr int kGamesServiceTitle = 33;
inline constexpr int kSignOut = 34;
inline constexpr int kQuitTitle = 35;
inline constexpr int kQuitInfo = 36;
inline constexpr int kKeepPlaying = 38;
inline constexpr int kShareInfo = 223;

inline constexpr int kLater = 1560;
inline constexpr int kShare = 1561;
inline constexpr int kNotSignedIn = 1562;
inline constexpr int kSignInFailed = 1563;
inline constexpr int kAchievementsWon = 1565;
// The games service's screens.
inline constexpr int kBestScore = 1566;
inline constexpr int kFurthestLevel = 1567;
inline constexpr int kStarsCollected = 1568;
/// A goal of each AchievementType in turn.
inline constexpr int kFirstGoal = 1569;
inline constexpr int kAllWon = 1573;
inline constexpr int kKeptOnThisDevice = 1574;

}  // namespace snackvolt::MapPopupText
