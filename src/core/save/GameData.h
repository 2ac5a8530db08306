#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/save/CashItem.h"
#include "core/save/SSD.h"

namespace snackvolt {

/// The player's save, as loaded. GameManager owns the one that counts.
///
/// Nothing saves it at exit: each value has its own encrypted key and is stored the moment it changes. Store,
/// AddGold and AddItem change a value and store it in one step.
class GameData {
public:
    static constexpr int kMaxStars = 3;
    /// The number of stages in each part of the route.
    static constexpr std::array kPartSizes{50, 50, 100, 100, 50, 50, 100};
    static constexpr int kRouteLength = 500;
    /// Stages above this number belong to special missions, and have no records.
    static constexpr int kMissionStageBase = 10000;

    std::map<int, int> BestStars;  ///< A cache of the best stars by stage.
    std::string BestStartData;     ///< The best stars of stages 1, 2, 3 and so on, a digit each.
    int MyStar = 0;
    std::array<int, kBoosters.size()> MyItemCnt{};
    int CurrentPart = 0;
    int CurrentStage = 0;  ///< Within the part.
    int NowMissionLevel = 0;
    bool GamePlayFirst = true;  ///< Stays true for the whole of the first run.
    bool LoginChk = false;      ///< Signed in to the games service.
    bool AdsFreeChk = false;
    int AdsFreeDisplayCnt = 0;   ///< How often the ads-free offer was shown.
    int FreeRewardnowindex = 0;  ///< The row of the next free-coin reward.
    bool RateRecodeChk = false;  ///< The player has rated the game.
    int RatePopupStage = 24;     ///< The stage at which the rate popup shows, or -1.
    bool sharechk = false;
    int AcvStageIndex = 0, AcvStarIndex = 0, AcvComboIndex = 0, AcvScoreIndex = 0;
    int MyBestScore = 0;
    bool Bg_Snd = true;
    bool Effect_Snd = true;
    int Notification = 1;  ///< 1 when the daily notification is on.
    bool Packageitem1buychk = false, Packageitem2buychk = false, Packageitem3buychk = false,
         Packageitem4buychk = false, Packageitem5buychk = false, Packageitem6buychk = false,
         Packageitem7buychk = false, Packageitem8buychk = false;
    int HotTimeDay = 0;  ///< The day of the month that the three flags below speak of.
    bool HotTimeHour1 = false, HotTimeHour2 = false, HotTimeHour3 = false;
    bool ItemTutorial1 = false, ItemTutorial2 = false, ItemTutorial3 = false;
    bool isUsedFacebookCoupon = false;

    /// The "bought" flags by row of the package table.
    static constexpr std::array kPackageFlags{&GameData::Packageitem1buychk, &GameData::Packageitem2buychk,
                                              &GameData::Packageitem3buychk, &GameData::Packageitem4buychk,
                                              &GameData::Packageitem5buychk, &GameData::Packageitem6buychk,
                                              &GameData::Packageitem7buychk, &GameData::Packageitem8buychk};
    /// The "tutorial shown" flags by booster.
    static constexpr std::array kItemTutorialFlags{&GameData::ItemTutorial1, &GameData::ItemTutorial2,
                                                   &GameData::ItemTutorial3};

    /// Sets a field and stores it under its key: `data.Store(&GameData::AdsFreeChk, true)`.
    void Store(int GameData::*field, int value);
    void Store(bool GameData::*field, bool value);

    int MyGold() const { return myGold; }
    /// Keeps the record of the most gold ever held, but doesn't store the gold itself.
    void SetMyGold(int gold);
    /// Adds gold, or takes it, and stores the total, which stays between 0 and the largest int.
    void AddGold(int amount);

    int ItemCount(CashItem item) const { return MyItemCnt.at(static_cast<std::size_t>(item)); }
    /// Adds boosters, or takes them, and stores the count, which stays between 0 and the largest int.
    void AddItem(CashItem item, int amount);
    void StoreItem(CashItem item, int count);

    /// Nothing for a stage without a readable record.
    std::optional<SSD> SSD_Load(int stage) const;
    /// The stage's record, or a new one that isn't stored yet.
    SSD SSD_GetData(int stage) const;
    void SSD_Save(int stage, const SSD& sd);
    /// Each adds one to a stage's counter and returns the new count.
    int SSD_TotalPlayCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalPlayCnt); }
    int SSD_TotalClearCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalClearCnt); }
    int SSD_TotalFailCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalFailCnt); }

    int GetBestStarCount(int stage);
    /// Never lowers a stage's stars. Unless `isGoogleLoad`, rebuilds and stores BestStartData.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    /// With `isSave`, BestStartData is rebuilt from the stages' records instead of being read.
    void LoadData_PlayerPrefs(bool isSave);
    /// Stores every value, as after a restore. Each stage's record is reduced to its stars.
    void SaveData_PlayerPrefs();

    /// The name of the first value that the game itself never holds (negative gold, four stars on a stage, a
    /// part of the route that isn't there), as a backup names it; nothing when every value is in range.
    std::optional<std::string> OutOfRange() const;

private:
    template <class Visit>
    friend void ForEachField(GameData& record, Visit&& visit);

    int CountUp(int stage, int SSD::*counter);
    void RebuildBestStartData(int stageCount);
    void RollRoutePosition();

    int myGold = 0;
};

}  // namespace snackvolt
