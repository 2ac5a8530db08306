/*
 * Names rows of the text table, so that the layouts and popups can pass them to LocalText or to
 * the kit's text builders instead of bare numbers. A value must change together with the table.
 */
#pragma once

namespace snackvolt::ShopText {

// The rows of the text table that the shop and the offers show.
inline constexpr int kAdsFreeTitle = 2;
inline constexpr int kAdsFreeInfo = 3;
inline constexpr int kRemoveAds = 4;
inline constexpr int kSaleTitle = 15;
inline constexpr int kSaleInfo = 17;
inline constexpr int kNotForThreeDays = 59;
inline constexpr int kShopTitle = 129;
inline constexpr int kPurchaseTitle = 130;
inline constexpr int kSuccess = 131;
inline constexpr int kNow = 133;
inline constexpr int kBefore = 134;
inline constexpr int kGreat = 146;
inline constexpr int kBoosterOfferTitle = 185;
inline constexpr int kGetForFree = 186;
inline constexpr int kPackagesTitle = 200;
inline constexpr int kBuy = 201;
inline constexpr int kBought = 222;

inline constexpr int kMostPopular = 1500;
inline constexpr int kBestValue = 1501;
inline constexpr int kFreeGold = 1502;
inline constexpr int kPurchaseFailed = 1503;
// Shown with one number filled in, the gold offered.
inline constexpr int kGoldProduct = 1504;
// Takes two numbers, first the gold and then the count of each booster, so a translation has to
// fit that order.
inline constexpr int kMixedProduct = 1505;
inline constexpr int kEveryBooster = 1506;
inline constexpr int kNoAdsEver = 1507;
inline constexpr int kRewardList = 1508;

}  // namespace snackvolt::ShopText
