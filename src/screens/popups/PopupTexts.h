/*
 * Names rows of the text table, so that popups refer to a text by its meaning instead of by a bare
 * number. Each value has to match the table's own numbering: changing one here makes the popup
 * show a different row.
 */
#pragma once

namespace snackvolt::PopupText {

// The rows of the text table that the dialogs and the stage's popups show.
inline constexpr int kQuit = 37;
inline constexpr int kStageFailed = 40;
inline constexpr int kTryAgain = 41;
inline constexpr int kGoalTitle = 42;
inline constexpr int kGoalHint = 43;
inline constexpr int kOutOfMoves = 44;
inline constexpr int kGiveUp = 45;
inline constexpr int kOutOfTime = 46;
inline constexpr int kBombWentOff = 47;
inline constexpr int kPaused = 54;
inline constexpr int kResume = 55;
inline constexpr int kContinue = 58;
inline constexpr int kSpecialMission = 141;
inline constexpr int kSpecialMissionHint = 142;
inline constexpr int kPlayMission = 143;
inline constexpr int kMissionComplete = 144;
inline constexpr int kGetReward = 145;
inline constexpr int kNotice = 190;
inline constexpr int kReplay = 204;

// This block runs without a gap from 1200 to 1213, so a new name can't be squeezed in between
// without sharing a number.
inline constexpr int kOk = 1200;
inline constexpr int kNoThanks = 1201;
inline constexpr int kWelcome = 1202;
inline constexpr int kStartPlaying = 1203;
inline constexpr int kFree = 1204;
inline constexpr int kKeepPlaying = 1205;
inline constexpr int kLevelClear = 1206;
inline constexpr int kNewBest = 1207;
inline constexpr int kNext = 1208;
inline constexpr int kStageRefused = 1209;
inline constexpr int kExtraMoves = 1210;
inline constexpr int kDelayBombs = 1211;
inline constexpr int kBonusPiece = 1212;
inline constexpr int kOffer = 1213;

inline constexpr int kAdvertisement = 1220;
inline constexpr int kAdPlaceholder = 1221;
inline constexpr int kAdRewardIn = 1222;
// The numbering skips 1223 here, so don't work out a row by counting lines.
inline constexpr int kPurchaseTitle = 1224;
inline constexpr int kNothingIsCharged = 1225;
inline constexpr int kBuy = 1226;
inline constexpr int kCancel = 1227;

// What the game says about saving, in its notice.
inline constexpr int kSaveSetAside = 1880;
// The saving notices follow each other from 1880 to 1885.
inline constexpr int kSaveNotPossible = 1881;
inline constexpr int kDiskFull = 1882;
inline constexpr int kSaveFailing = 1883;
inline constexpr int kSavingAgain = 1884;
inline constexpr int kSaveValueReset = 1885;

}  // namespace snackvolt::PopupText
