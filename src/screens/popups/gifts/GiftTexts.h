#pragma once

namespace snackvolt::GiftText {

// The rows of the text table that the gifts show.
inline constexpr int kGoldBoxTitle = 8;
inline constexpr int kGoldBoxInfo = 9;
inline constexpr int kCollect = 10;
inline constexpr int kDailyTitle = 119;
inline constexpr int kFreeRewardsTitle = 197;

inline constexpr int kFreeRewardsInfo = 1520;
inline constexpr int kUpNext = 1521;

}  // namespace snackvolt::GiftText
