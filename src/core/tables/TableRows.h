#pragma once

#include <array>
#include <string>

// The rows of the number tables in resources/Table, with their fields in the order of the cells.

namespace snackvolt {

/// 1_gateway: the stars that a gateway asks for.
struct GateWay {
    int index = 0, stage = 0, needstar = 0, theme = 0;
};

/// 2_goldbox: a gold box that stands on a stage of the route.
struct GoldBoxStage {
    int index = 0, stage = 0, gold = 0;
};

/// 4_daily_reward.
struct DailyReward {
    static constexpr int kGold = 0, kBooster = 1, kTruck = 2;

    int index = 0;
    int type = kGold;
    int reward1 = 0;  ///< The booster's CashItem number, or the gold up to stage 20.
    int reward2 = 0;  ///< The gold after stage 20.
};

/// 5_store: six gold packs, the ads-free purchase and two rows that the shop doesn't show.
struct ShopList {
    int index = 0, saletype = 0;
    std::string price;  ///< Shown as it stands.
    int gold = 0, salegold = 0;
};

/// 6_foodcar: a food truck's grade and bonuses.
struct FoodTruckinfo {
    int index = 0, grade = 0, openlevel = 0, moveplus = 0, scoreplus = 0, goldplus = 0, bonusplus = 0;
};

/// 7_mission: the reward for the special mission of one route part.
struct MissionGold {
    int index = 0, theme = 0, rewardgold = 0;
    std::array<int, 3> item{};  ///< A count for each booster; the popup has room for two kinds.
};

/// 8_buyprice. The game takes its rows by position.
struct BuyPrice {
    static constexpr int kFirstContinue = 1;  ///< Then the second, and every later one.
    static constexpr int kFirstBooster = 4;   ///< In CashItem order.
    static constexpr int kFirstStar = 7;      ///< The gold paid for the first, second and third star.
    static constexpr int kGateway = 13;

    int index = 0;
    std::string type;
    int typeindex = 0, buyprice = 0;
};

enum class AchievementType { Stage, Star, Combo, Score };

/// 9_gpgs: one threshold. The rows of a type stand together, in rising order.
struct GPGSAchivement {
    int index = 0, point = 0;
    AchievementType type = AchievementType::Stage;
    int value = 0;
};

/// 10_cp.
struct CpInfo {
    std::string num;
    int value = 0;
};

/// 11_freecoin: one step of the cycle of free rewards.
struct FreeReward {
    static constexpr int kGold = 0, kBooster = 1;

    int index = 0;
    int cooltime = 0;  ///< Seconds until the next one.
    int type = kGold;
    int kind = 0;  ///< The booster's CashItem number plus one, or the number of the gold picture.
    int reward = 0;
};

/// 12_specialitem: four mixed packages, then a package of each booster and one of all three.
struct Packageitem {
    int index = 0, itemcnt = 0, glodcnt = 0;
    std::string price;  ///< Without its currency sign.
};

/// 13_freeBox: a prize of the in-stage box.
struct FreeBox {
    static constexpr int kGold = 0, kBooster = 1, kMoves = 2;

    int index = 0;
    int type = kGold;
    std::string kind;  ///< The prize's picture. A booster's ends in its CashItem number plus one.
    int reward = 0;
    int rate1 = 0, rate2 = 0;                      ///< Its weight in a plain draw, and when moves are short.
    int accumulateRate1 = 0, accumulateRate2 = 0;  ///< Running sums that the draw fills in.
};

}  // namespace snackvolt
