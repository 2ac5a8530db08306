// How a stage ends, what a continue brings, and the easing of a stage that keeps being lost.

#include <algorithm>
#include <limits>
#include <optional>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/goals/MissionManager.h"
#include "match/ports/StagePopups.h"

namespace snackvolt {
namespace {

constexpr float kMusicFadeTime = 0.5f;
constexpr float kAppearTime = 0.1f;

/// The help for a player who has failed a stage this often in a row.
struct Easing {
    int failCount;
    int extraMoves;
    int removedColors;
    int rareChance;  ///< One more colour comes with only this many tenths of its chance; 0 for no such
                     ///< colour.
};

constexpr Easing kEasings[] = {
    {11, 5, 2, 0}, {10, 5, 1, 3}, {9, 5, 1, 5}, {8, 5, 1, 7}, {7, 3, 1, 0},
    {6, 3, 0, 3},  {5, 3, 0, 5},  {4, 3, 0, 7}, {3, 3, 0, 0},
};

/// With fewer colours than this, none is touched.
constexpr std::size_t kFewestColorsToEase = 5;

bool IsGoalColor(const Stage& stage, ColorType color) {
    return stage.isOrderNMission &&
           std::ranges::count(stage.missionInfo, static_cast<MissionKind>(color), &MissionInfo::kind) > 0;
}

/// Takes the highest colour that no goal needs out of the list, if the list can spare one.
std::optional<ColorType> TakeSpareColor(std::vector<ColorType>& colors, const Stage& stage) {
    if (colors.size() < kFewestColorsToEase) return std::nullopt;
    const auto spare = std::find_if(colors.rbegin(), colors.rend(),
                                    [&stage](ColorType color) { return !IsGoalColor(stage, color); });
    if (spare == colors.rend()) return std::nullopt;

    const ColorType color = *spare;
    std::erase(colors, color);
    return color;
}

GameData& Save() {
    return GameManager::Instance().m_GameData;
}

}  // namespace

void MatchManager::ClearStage() {
    TapPanel->SetActive(false);
    SetSkipAnim(false);
    SoundManager::Instance().StopBGM(/*useFade=*/true, kMusicFadeTime);
    if (StagePopups* popups = Port<StagePopups>::Find()) popups->OpenStageClearPop();
    StageFailCount(false);
    Analytics_GameEnd(true);
}

// The fail counts as soon as the offer opens, whether or not the player takes it.
void MatchManager::FailStage() {
    if (StagePopups* popups = Port<StagePopups>::Find()) {
        const FailType cause = MissionManager::Instance().m_FailType;
        if (cause == FailType::ShufflingOver) {
            popups->OpenGameOverPop();
        } else if (cause == FailType::TimeBombOver) {
            popups->OpenContinuePop(ContinueType::kTimeBomb, CountineFail + 1);
        } else {
            popups->OpenContinuePop(std::min(CountineFail, ContinueType::kMovesBombAndRainbow),
                                    CountineFail + 1);
        }
    }
    ++CountineFail;
    StageFailCount(true);
}

void MatchManager::StageFailCount(bool isfail) {
    if (m_StageIndex > GameData::kMissionStageBase) return;
    SSD record = Save().SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? std::min(record.FailCount, std::numeric_limits<int>::max() - 1) + 1 : 0;
    Save().SSD_Save(m_StageIndex, record);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    if (m_StageIndex > GameData::kMissionStageBase) return;
    Save().SSD_TotalPlayCnt_Plus(m_StageIndex);
    if (isClear) {
        Save().SSD_TotalClearCnt_Plus(m_StageIndex);
    } else {
        Save().SSD_TotalFailCnt_Plus(m_StageIndex);
    }
}

void MatchManager::CrazyLevelSetting() {
    m_CrazyColorProb = 0;
    if (m_StageIndex > GameData::kMissionStageBase) return;

    const int fails = Save().SSD_GetData(m_StageIndex).FailCount;
    const auto easing =
        std::ranges::find_if(kEasings, [fails](const Easing& row) { return fails >= row.failCount; });
    if (easing == std::end(kEasings)) return;

    MissionManager::Instance().MoveAddCnt(MissionManager::MoveAddType::None, easing->extraMoves);
    for (int removed = 0; removed < easing->removedColors; ++removed)
        TakeSpareColor(m_AppearColor, m_CSD);
    if (easing->rareChance == 0) return;
    if (const std::optional<ColorType> rare = TakeSpareColor(m_AppearColor, m_CSD)) {
        m_AppearColor.push_back(*rare);
        m_CrazyColorProb = easing->rareChance;
    }
}

void MatchManager::Continue_BonusItem(int continueType, Action complete) {
    StartRoutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

Routine MatchManager::Co_Continue_BonusItem(int continueType, Action complete) {
    if (continueType >= ContinueType::kMovesAndBomb)
        co_await Co_CreateSpecailItem(GetNormalItemBoard(), ItemType::Bomb, ColorType::Rnd);
    if (continueType >= ContinueType::kMovesBombAndRainbow)
        co_await Co_CreateSpecailItem(GetNormalItemBoard(), ItemType::Rainbow, ColorType::None);
    complete();
}

Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    if (board == nullptr) co_return;
    EffectManager::Instance().ItemChangeEffect(board->GetBoardPos());
    co_await Seconds{kAppearTime};
    SoundManager::Instance().PlayEffect("tm");
    board->GenItem(type, color);
    board->m_MatchingCheck = true;
}

}  // namespace snackvolt
