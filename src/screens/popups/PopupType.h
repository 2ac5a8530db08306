#pragma once

namespace snackvolt {

/// Every popup of the game, by its position in the popup list.
enum class PopupType {
    None = -1,
    DailyReward = 0,
    Option = 1,
    Shop = 2,
    SuspendedResult = 3,  ///< The result, as the car port finds it.
    GameContinue = 4,
    Gameinfo = 5,
    Mission = 6,  ///< The goal preview.
    AdFree = 7,
    Rate = 8,
    SpecialGift = 9,
    GameCenter = 10,
    GateWay = 11,
    SuperSale = 12,
    GameQuit = 13,
    GameOver = 14,
    ItemBuy = 15,
    StageClear = 16,
    Pause = 17,
    GameResult = 18,
    Spare19 = 19,
    TruckSale = 20,
    TruckAlbum = 21,
    Spare22 = 22,
    Spare23 = 23,
    RewardTruck = 24,
    BestTruck = 25,
    SpecialMission = 26,
    MissionReward = 27,
    Spare28 = 28,
    TruckTutorial = 29,
    Spare30 = 30,
    Spare31 = 31,
    Language = 32,
    Notice = 33,
    FreeRewardPop = 34,
    SpecialItem = 35,
    SpecialItem2 = 36,
    Spare37 = 37,
    Share = 38,
    OneButton = 39,
    TwoButton = 40,
};

inline constexpr int kPopupCount = 41;

}  // namespace snackvolt
