/*
 * Names the text-table rows of the reward screens, so that layout code passes a constant where a
 * caption is wanted. A number here has to match its row in the table, so neither can be moved
 * alone.
 */
#pragma once

namespace snackvolt::RewardText {

// The rows of the text table that the reward screens show.
inline constexpr int kPrizeBoxTitle = 239;
inline constexpr int kPrizeBoxNotice = 240;

inline constexpr int kNoCashValue = 1700;
inline constexpr int kCollect = 1701;
inline constexpr int kNotEnoughCoins = 1702;
inline constexpr int kYourBalance = 1703;
inline constexpr int kBalanceNotice = 1704;
inline constexpr int kBonusBox = 1705;
inline constexpr int kExtraSpins = 1706;
inline constexpr int kOpen = 1707;

inline constexpr int kLuckyWheel = 1710;
inline constexpr int kSpin = 1711;
inline constexpr int kFreeSpin = 1712;

inline constexpr int kDailyCard = 1720;
inline constexpr int kDay = 1721;
inline constexpr int kScratchHint = 1722;
inline constexpr int kCardIsHere = 1723;
inline constexpr int kWonCoins = 1724;
inline constexpr int kWonDollars = 1725;

inline constexpr int kSkinStore = 1730;
inline constexpr int kUnlock = 1731;
inline constexpr int kFreeUnlock = 1732;
inline constexpr int kAllUnlocked = 1733;
inline constexpr int kSkinHint = 1734;
// The first of a run: the next constant starts at 1750, so a run past 1749 would reach the device
// store's rows.
inline constexpr int kFirstSkinName = 1740;

inline constexpr int kDeviceStore = 1750;
inline constexpr int kSpinsUsed = 1751;
inline constexpr int kNewPiece = 1752;
inline constexpr int kDevicesAreForPlay = 1753;
// The names can run up to 1769 before they meet the praise rows.
inline constexpr int kFirstDeviceName = 1760;

// Each has three rows.
inline constexpr int kFirstPraise = 1770;
// Follows straight on from the praise in 1770 to 1772 and takes 1773 to 1775, so a fourth row of
// praise would collide with it.
inline constexpr int kFirstComboPraise = 1773;

inline constexpr int kVibration = 1780;

}  // namespace snackvolt::RewardText
