#pragma once

/// The order of the reward layer's screens, which all lie over the popups and under the ads.
namespace snackvolt::RewardDepth {

inline constexpr int kLevelEnd = 200;
inline constexpr int kFullScreen = 300;  ///< The wheel and the two stores.
inline constexpr int kPanel = 400;       ///< Dialogs, such as the cash reward panel.
inline constexpr int kRateBox = 500;
inline constexpr int kScratchCard = 600;
inline constexpr int kNotes = 700;
inline constexpr int kTransition = 800;

}  // namespace snackvolt::RewardDepth
