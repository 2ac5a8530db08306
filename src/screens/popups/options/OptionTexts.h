/*
 * Gives names to row numbers of the text table, which the options code passes to LocalText or to
 * the widgets that show a caption. The numbers have to follow the table: if a row moves there, its
 * constant must change too.
 */
#pragma once

namespace snackvolt::OptionText {

// The rows of the text table that the options and their popups show.
inline constexpr int kCoupon = 18;
inline constexpr int kTitle = 19;
inline constexpr int kNotifications = 20;
inline constexpr int kHowToPlay = 21;
inline constexpr int kSupport = 22;
inline constexpr int kNext = 23;
inline constexpr int kFirstLesson = 24;
// Used twice for one coupon: as the dialog's notice, and after payment as the hint in the coupon
// box.
inline constexpr int kCouponAccepted = 131;
inline constexpr int kEnterCoupon = 181;
// Also the answer to an empty entry.
inline constexpr int kCouponUnknown = 182;
inline constexpr int kCouponUsed = 183;
inline constexpr int kLanguage = 184;
inline constexpr int kCouponRefused = 189;
inline constexpr int kBackUpQuestion = 191;
inline constexpr int kRestoreQuestion = 194;
inline constexpr int kPrivacyPolicy = 216;
inline constexpr int kTerms = 217;

inline constexpr int kRedeem = 1530;
inline constexpr int kBackUp = 1531;
inline constexpr int kRestore = 1532;
inline constexpr int kMailbox = 1533;
inline constexpr int kRedeemOnline = 1534;
inline constexpr int kMyData = 1535;
inline constexpr int kFanPage = 1536;
inline constexpr int kNews = 1537;
inline constexpr int kSound = 1538;
inline constexpr int kMusic = 1539;
inline constexpr int kFirstLessonTitle = 1540;

}  // namespace snackvolt::OptionText
