/*
 * Holds the fixed facts about each popup: its timing, its sound and the function that lays it out.
 * Popup_Manager::AddTo walks the rows once and builds an object for each, so rows that share a
 * builder, such as SuspendedResult and GameResult, still get separate objects. Later the manager
 * looks rows up by the number of the popup's type, which works only while row and enum value
 * agree. A check at compile time guards that order.
 */
#include "screens/popups/PopupTable.h"

#include "screens/carport/TruckPopups.h"
#include "screens/popups/dialogs/NormalPop.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/dialogs/TwoButtonPopup.h"
#include "screens/popups/gifts/DailyRewardPop.h"
#include "screens/popups/gifts/FreeRewardPop.h"
#include "screens/popups/gifts/Special_Gift.h"
#include "screens/popups/map/GameQuitPop.h"
#include "screens/popups/map/Game_Center.h"
#include "screens/popups/map/GateWayPop.h"
#include "screens/popups/map/Rate.h"
#include "screens/popups/map/SharePop.h"
#include "screens/popups/mission/MissionPop.h"
#include "screens/popups/mission/MissionRewardPop.h"
#include "screens/popups/mission/SpecialMissionPop.h"
#include "screens/popups/options/GameinfoPop.h"
#include "screens/popups/options/LanguagePop.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/popups/result/StageClearPop.h"
#include "screens/popups/shop/AD_Free.h"
#include "screens/popups/shop/ItemBuyPop.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/shop/SpecialItemPop.h"
#include "screens/popups/shop/SpecialItemPop2.h"
#include "screens/popups/shop/SuperSale.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/popups/stage/GameOverPop.h"
#include "screens/popups/stage/PausePop.h"

namespace snackvolt {

namespace {

using enum PopupType;
// PopUpType is the timing and PopupType the position in the list; the two names differ in one
// capital. In displaypop, parents wait 0.2 seconds and a child waits one frame.
constexpr PopUpType kParents = PopUpType::parents;
constexpr PopUpType kChild = PopUpType::child;
// Leaves the manager's m_popuptype as the last push set it. BestTruck therefore waits like parents
// after Shop, but like a child after Rate.
constexpr std::nullopt_t kKeep = std::nullopt;
// The manager tests the pointer, so silence has to be null. An empty string would still be passed
// on as the name of an effect.
constexpr const char* kSilent = nullptr;

// clang-format off
constexpr PopupRow kRows[kPopupCount] = {
    {DailyReward,     kParents, "reward",   BuildDailyRewardPop},
    {Option,          kParents, "popup",    BuildOptionPop},
    {Shop,            kParents, "popup",    BuildShopPop},
    {SuspendedResult, kChild,   kSilent,    BuildGameResultPop},
    {GameContinue,    kChild,   "gameover", BuildGameContinuePop},
    {Gameinfo,        kChild,   "popup",    BuildGameinfoPop},
    {Mission,         kChild,   "popup",    BuildMissionPop},
    {AdFree,          kChild,   "popup",    BuildAdFreePop},
    {Rate,            kChild,   "popup",    BuildRatePop},
    {SpecialGift,     kParents, "reward",   BuildSpecialGiftPop},
    {GameCenter,      kParents, "popup",    BuildGameCenterPop},
    {GateWay,         kParents, "popup",    BuildGateWayPop},
    {SuperSale,       kChild,   "reward",   BuildSuperSalePop},
    {GameQuit,        kParents, "popup",    BuildGameQuitPop},
    {GameOver,        kChild,   "popup",    BuildGameOverPop},
    {ItemBuy,         kChild,   "popup",    BuildItemBuyPop},
    {StageClear,      kParents, kSilent,    BuildStageClearPop},
    {Pause,           kParents, "popup",    BuildPausePop},
    {GameResult,      kParents, kSilent,    BuildGameResultPop},
    {Spare19,         kChild,   "popup",    BuildPausePop},
    {TruckSale,       kChild,   "popup",    BuildTruckSalePop},
    {TruckAlbum,      kParents, "popup",    BuildTruckAlbumPop},
    {Spare22,         kChild,   "popup",    BuildPausePop},
    {Spare23,         kChild,   kSilent,    BuildNormalPop},
    {RewardTruck,     kChild,   "reward",   BuildRewardTruckPop},
    {BestTruck,       kKeep,    "reward",   BuildBestTruckPop},
    {SpecialMission,  kParents, "popup",    BuildSpecialMissionPop},
    {MissionReward,   kParents, "reward",   BuildMissionRewardPop},
    {Spare28,         kKeep,    "popup",    BuildPausePop},
    {TruckTutorial,   kKeep,    "popup",    BuildTruckTutorialPop},
    {Spare30,         kKeep,    "popup",    BuildPausePop},
    {Spare31,         kKeep,    "popup",    BuildPausePop},
    {Language,        kParents, "popup",    BuildLanguagePop},
    {Notice,          kParents, "popup",    BuildNoticePop},
    {FreeRewardPop,   kParents, "popup",    BuildFreeRewardPop},
    {SpecialItem,     kParents, "popup",    BuildSpecialItemPop},
    {SpecialItem2,    kParents, "popup",    BuildSpecialItemPop2},
    {Spare37,         kKeep,    "popup",    BuildPausePop},
    {Share,           kParents, "popup",    BuildSharePop},
    {OneButton,       kKeep,    "popup",    BuildOneButtonPopup},
    {TwoButton,       kKeep,    "popup",    BuildTwoButtonPopup},
};
// clang-format on

constexpr bool RowsAreInOrder() {
    // If the rows of Option and Shop were swapped, position 1 would hold Shop, whose value is 2,
    // and the check would fail. A row left out at the end is caught as well: the last element
    // would be zero-filled and read as DailyReward, which is 0 and not 40.
    for (int position = 0; position < kPopupCount; ++position) {
        if (static_cast<int>(kRows[position].type) != position) return false;
    }
    return true;
}
// Popup_Push and displaypop index the table without looking at the row's type. A misplaced row
// would give a popup the timing and sound of another, so it stops the build instead.
static_assert(RowsAreInOrder());

}  // namespace

// The span points at a static array and stays valid for the whole run. Its operator[] does not
// promise a bounds check, so PopupType::None must not be used as an index.
std::span<const PopupRow, kPopupCount> PopupTable() {
    return kRows;
}

}  // namespace snackvolt
