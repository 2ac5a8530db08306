// Achievement thresholds and the best score. These are local counters; no games service is called.

#include <algorithm>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"

namespace snackvolt {
namespace {

constexpr int kScoreLeaderBoard = 0;

struct Achievement {
    AchievementType type;
    int GameData::*passed;        ///< How many of its thresholds the player has passed.
    int GameManager::*threshold;  ///< The next one.
};

constexpr Achievement kAchievements[] = {
    {AchievementType::Stage, &GameData::AcvStageIndex, &GameManager::AcvNextStage},
    {AchievementType::Star, &GameData::AcvStarIndex, &GameManager::AcvNextStar},
    {AchievementType::Combo, &GameData::AcvComboIndex, &GameManager::AcvNextCombo},
    {AchievementType::Score, &GameData::AcvScoreIndex, &GameManager::AcvNextScore},
};

const Achievement& AchievementOf(AchievementType type) {
    return kAchievements[static_cast<int>(type)];
}

}  // namespace

void GameManager::LoadAchievementThresholds() {
    for (const Achievement& achievement : kAchievements)
        this->*achievement.threshold =
            GPGS_AchievemenetNextValue(achievement.type, m_GameData.*achievement.passed);
}

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) const {
    const auto& rows = TableDataManager::Instance().m_achivement;
    const auto first = std::ranges::find(rows, type, &GPGSAchivement::type);
    if (index < 0 || index >= rows.end() - first || first[index].type != type) return kNoThreshold;
    return first[index].value;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!m_GameData.LoginChk) return;
    const int threshold = this->*AchievementOf(type).threshold;
    if (threshold != kNoThreshold && current_value >= threshold) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    const Achievement& achievement = AchievementOf(type);
    const int passed = m_GameData.*achievement.passed + 1;
    m_GameData.Store(achievement.passed, passed);
    this->*achievement.threshold = GPGS_AchievemenetNextValue(type, passed);
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (type == kScoreLeaderBoard && m_GameData.LoginChk) m_GameData.Store(&GameData::MyBestScore, value);
}

}  // namespace snackvolt
