#pragma once

namespace snackvolt::CarPortText {

// The rows of the text table that the car port and its popups show.
inline constexpr int kTitle = 1311;
inline constexpr int kMap = 1580;
inline constexpr int kAlbum = 1581;
inline constexpr int kSupplies = 1582;
inline constexpr int kHelp = 1583;
inline constexpr int kAlbumTitle = 1584;
inline constexpr int kMyTruck = 1585;
inline constexpr int kMyTruckInfo = 1586;
inline constexpr int kNewTruck = 1587;
inline constexpr int kNewTruckInfo = 1588;
inline constexpr int kHappyHour = 1589;
inline constexpr int kHappyHourInfo = 1590;
inline constexpr int kTutorial = 1591;
/// The name of the truck of grade 1. The other grades follow.
inline constexpr int kFirstTruckName = 1601;

}  // namespace snackvolt::CarPortText
