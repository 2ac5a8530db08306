// Achievement thresholds and the best score, which the games service hears of while the player is signed in.

#include <algorithm>

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "services/wrappers/GCIC_Manager.h"

namespace snackvolt {
namespace {

constexpr float kWon = 100;

// Member pointers let the same few functions serve all the types: they pick the counter in the
// save and the threshold in GameManager through this row.
struct Achievement {
    AchievementType type;
    int GameData::*passed;        ///< How many of its thresholds the player has passed.
    int GameManager::*threshold;  ///< The next one.
};

// AchievementOf uses the type's number as an index, so the rows must stand in the order of the
// enum's values. A row out of place would count one type's progress under another.
constexpr Achievement kAchievements[] = {
    {AchievementType::Stage, &GameData::AcvStageIndex, &GameManager::AcvNextStage},
    {AchievementType::Star, &GameData::AcvStarIndex, &GameManager::AcvNextStar},
    {AchievementType::Combo, &GameData::AcvComboIndex, &GameManager::AcvNextCombo},
    {AchievementType::Score, &GameData::AcvScoreIndex, &GameManager::AcvNextScore},
};

const Achievement& AchievementOf(AchievementType type) {
    return kAchievements[static_cast<int>(type)];
}

/// The row of the type's threshold number `index`, counted from 0, or null.
const GPGSAchivement* ThresholdRow(AchievementType type, int index) {
    // A type's rows must stand together in the table, in the order in which they are to be passed.
    // The index counts on from the type's first row, and a row of another type ends the run: with
    // the rows Stage, Stage, Star, index 2 for Stage lands on Star and gives null.
    const auto& rows = TableDataManager::Instance().m_achivement;
    const auto first = std::ranges::find(rows, type, &GPGSAchivement::type);
    // The bounds come before the look at `first[index]`. A type without rows leaves `first` at the
    // end, where even index 0 is out of range.
    if (index < 0 || index >= rows.end() - first || first[index].type != type) return nullptr;
    return &first[index];
}

}  // namespace

std::string GameManager::LeaderBoardId(int type) {
    switch (type) {
        case kScoreLeaderBoard: return "leaderboard_score";
        case kStageLeaderBoard: return "leaderboard_stage";
        case kStarLeaderBoard: return "leaderboard_stars";
        default: return {};
    }
}

std::string GameManager::AchievementId(int tableIndex) {
    return fmt::format("achievement_{}", tableIndex);
}

// Needs both the achievement table and the loaded save, since a counter from the save chooses the
// row.
void GameManager::LoadAchievementThresholds() {
    for (const Achievement& achievement : kAchievements)
        this->*achievement.threshold =
            GPGS_AchievemenetNextValue(achievement.type, m_GameData.*achievement.passed);
}

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) const {
    const GPGSAchivement* row = ThresholdRow(type, index);
    return row != nullptr ? row->value : kNoThreshold;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!m_GameData.LoginChk) return;
    const int threshold = this->*AchievementOf(type).threshold;
    // With thresholds of 10 and 20, a value of 25 passes only 10 here; 20 has to wait for another
    // call. kNoThreshold is tested by itself because, being -1, it would count as reached by a
    // value of 0.
    if (threshold != kNoThreshold && current_value >= threshold) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    const Achievement& achievement = AchievementOf(type);
    // The count after this pass is also the index of the next row, while the row just won lies one
    // before it. Going from 0 to 1, row 1 gives the new threshold and row 0 is reported.
    const int passed = m_GameData.*achievement.passed + 1;
    m_GameData.Store(achievement.passed, passed);
    this->*achievement.threshold = GPGS_AchievemenetNextValue(type, passed);
    if (const GPGSAchivement* won = ThresholdRow(type, passed - 1))
        GCIC_Manager::Instance().ReportProgress(AchievementId(won->index), kWon);
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!m_GameData.LoginChk) return;
    // The value replaces the stored one whether it is higher or lower, so comparing is up to the
    // caller.
    if (type == kScoreLeaderBoard) m_GameData.Store(&GameData::MyBestScore, value);
    // A type without a leaderboard, such as 1, ends here with nothing reported.
    if (const std::string board = LeaderBoardId(type); !board.empty())
        GCIC_Manager::Instance().ReportScore(board, value);
}

}  // namespace snackvolt
