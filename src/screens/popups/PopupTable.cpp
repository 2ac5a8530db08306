#include "screens/popups/PopupTable.h"

#include "screens/popups/dialogs/NormalPop.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/dialogs/TwoButtonPopup.h"
#include "screens/popups/mission/MissionPop.h"
#include "screens/popups/mission/MissionRewardPop.h"
#include "screens/popups/mission/SpecialMissionPop.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/popups/result/StageClearPop.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/popups/stage/GameOverPop.h"
#include "screens/popups/stage/PausePop.h"

namespace snackvolt {

namespace {

using enum PopupType;
constexpr PopUpType kParents = PopUpType::parents;
constexpr PopUpType kChild = PopUpType::child;
constexpr std::nullopt_t kKeep = std::nullopt;
constexpr const char* kSilent = nullptr;

// clang-format off
constexpr PopupRow kRows[kPopupCount] = {
    {DailyReward,     kParents, "reward",   nullptr},
    {Option,          kParents, "popup",    nullptr},
    {Shop,            kParents, "popup",    nullptr},
    {SuspendedResult, kChild,   kSilent,    BuildGameResultPop},
    {GameContinue,    kChild,   "gameover", BuildGameContinuePop},
    {Gameinfo,        kChild,   "popup",    nullptr},
    {Mission,         kChild,   "popup",    BuildMissionPop},
    {AdFree,          kChild,   "popup",    nullptr},
    {Rate,            kChild,   "popup",    nullptr},
    {SpecialGift,     kParents, "reward",   nullptr},
    {GameCenter,      kParents, "popup",    nullptr},
    {GateWay,         kParents, "popup",    nullptr},
    {SuperSale,       kChild,   "reward",   nullptr},
    {GameQuit,        kParents, "popup",    nullptr},
    {GameOver,        kChild,   "popup",    BuildGameOverPop},
    {ItemBuy,         kChild,   "popup",    nullptr},
    {StageClear,      kParents, kSilent,    BuildStageClearPop},
    {Pause,           kParents, "popup",    BuildPausePop},
    {GameResult,      kParents, kSilent,    BuildGameResultPop},
    {Spare19,         kChild,   "popup",    BuildPausePop},
    {TruckSale,       kChild,   "popup",    nullptr},
    {TruckAlbum,      kParents, "popup",    nullptr},
    {Spare22,         kChild,   "popup",    BuildPausePop},
    {Spare23,         kChild,   kSilent,    BuildNormalPop},
    {RewardTruck,     kChild,   "reward",   BuildPausePop},
    {BestTruck,       kKeep,    "reward",   nullptr},
    {SpecialMission,  kParents, "popup",    BuildSpecialMissionPop},
    {MissionReward,   kParents, "reward",   BuildMissionRewardPop},
    {Spare28,         kKeep,    "popup",    BuildPausePop},
    {TruckTutorial,   kKeep,    "popup",    nullptr},
    {Spare30,         kKeep,    "popup",    BuildPausePop},
    {Spare31,         kKeep,    "popup",    BuildPausePop},
    {Language,        kParents, "popup",    nullptr},
    {Notice,          kParents, "popup",    BuildNoticePop},
    {FreeRewardPop,   kParents, "popup",    nullptr},
    {SpecialItem,     kParents, "popup",    nullptr},
    {SpecialItem2,    kParents, "popup",    nullptr},
    {Spare37,         kKeep,    "popup",    BuildPausePop},
    {Share,           kParents, "popup",    nullptr},
    {OneButton,       kKeep,    "popup",    BuildOneButtonPopup},
    {TwoButton,       kKeep,    "popup",    BuildTwoButtonPopup},
};
// clang-format on

constexpr bool RowsAreInOrder() {
    for (int position = 0; position < kPopupCount; ++position) {
        if (static_cast<int>(kRows[position].type) != position) return false;
    }
    return true;
}
static_assert(RowsAreInOrder());

}  // namespace

std::span<const PopupRow, kPopupCount> PopupTable() {
    return kRows;
}

}  // namespace snackvolt
