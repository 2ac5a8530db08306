/*
 * Settles a finished level in the saved data: it derives the stars from the score, updates the
 * stage's record, pays for newly earned stars and moves the route on. RecordScoreAndStars must
 * come before rewardachive, which pays by the star counts it leaves in the popup. The show then
 * reads the same counts and amounts, so the animation displays a reward that has already been
 * booked.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "platform/Log.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/world/StageItemManager.h"
#include "services/wrappers/AnalyticsManager.h"

namespace snackvolt {

namespace {

// A finished level is worth at least one star, and reaching a limit exactly is enough. With limits
// of 1000 and 2000, a score of 999 gives 1 star, 1000 gives 2 and 2000 gives 3.
int StarsFor(int score, const Stage& stage) {
    return 1 + (score >= stage.scoreStar2 ? 1 : 0) + (score >= stage.scoreStar3 ? 1 : 0);
}

/// Saves the route position after the truck's, so that the clear counts even if the game ends here.
void StoreNextPosition(const StageItemManager& route) {
    int part = route.CurrentPart;
    // With a StageCount of 10, stage 7 leads to 8, but stage 8 would lead to 9, the last point,
    // and so becomes stage 0 of the next part. The caller must have ruled out the last stage of
    // the route.
    int stage = route.CurrentStage + 1;
    // A part's last point is the first stage of the next part.
    if (stage == route.StageCount[part] - 1) {
        ++part;
        stage = 0;
    }
    Log::Debug("GameResultPop : {} {}", part, stage);
    GameData& data = GameManager::Instance().m_GameData;
    data.Store(&GameData::CurrentPart, part);
    data.Store(&GameData::CurrentStage, stage);
}

}  // namespace

void GameResultPop::RecordScoreAndStars() {
    GameManager& game = GameManager::Instance();
    GameData& data = game.m_GameData;
    const MatchManager& match = MatchManager::Instance();
    const int stage = match.m_StageIndex;
    if (stage >= SecurityPlayerPrefs::GetInt("BestLevel")) SecurityPlayerPrefs::SetInt("BestLevel", stage);
    Varnix::AnalyticsManager::Log(fmt::format("level_completed_level{0}", stage));

    // The old bests have to be taken before the record is overwritten below, because rewardachive
    // pays by the difference from beforestarcnt.
    SSD record = data.SSD_GetData(stage);
    bestscore = record.BestScore;
    beforestarcnt = record.BestStartCnt;
    nowscore = match.GameScore;
    starcnt = StarsFor(nowscore, match.m_CSD);
    bestStarCnt = std::max(starcnt, beforestarcnt);

    // Score and stars each keep their maximum, so a weaker replay lowers neither.
    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = bestStarCnt;
    data.SetBestStarCount(stage, bestStarCnt, /*isGoogleLoad=*/false);
    data.SSD_Save(stage, record);
    if (nowscore > data.MyBestScore) game.GPGS_LeaderBoardUpdate(GameManager::kScoreLeaderBoard, nowscore);
}

void GameResultPop::rewardachive() {
    GameManager& game = GameManager::Instance();
    GameData& data = game.m_GameData;
    totalrewardgold = 0;
    // Stars from earlier plays pay nothing and are dimmed. With 1 star before and 2 now, the first
    // shows 0, the second is paid, and the third shows its price without being added to the total.
    for (int star = 0; star < GameData::kMaxStars; ++star) {
        const bool isNew = star >= beforestarcnt;
        rewardstarlist[star] = isNew ? TableDataManager::Instance().Price(BuyPrice::kFirstStar + star) : 0;
        rewardgoldtxtlist[star]->text = std::to_string(rewardstarlist[star]);
        rewardgoldlist[star]->opacity = isNew ? 1 : 0.45f;
        if (star < starcnt) totalrewardgold += rewardstarlist[star];
    }
    // The gold is booked here, before it is counted up on screen, so skipping the show does not
    // change what is paid.
    data.AddGold(totalrewardgold);

    StageItemManager& route = StageItemManager::Instance();
    route.rewardstar = bestStarCnt;
    // The route has its star count by now; what follows concerns new stars only.
    if (starcnt <= beforestarcnt) return;
    // Only the gain is added: going from 1 star to 3 adds 2.
    data.Store(&GameData::MyStar, data.MyStar + starcnt - beforestarcnt);
    if (beforestarcnt > 0 || route.nowplaystage < route.totalNowStage) route.stagestarchange = true;
    game.GPGS_AchivenmentCompare(AchievementType::Star, data.MyStar);
    game.GPGS_LeaderBoardUpdate(GameManager::kStarLeaderBoard, data.MyStar);
}

void GameResultPop::NextStageSetting() {
    GameManager& game = GameManager::Instance();
    StageItemManager& route = StageItemManager::Instance();
    const int newestStage = route.totalNowStage + 1;
    // Cleared first, so that a replayed stage, which returns on the next line, does not keep the
    // answer of an earlier result.
    m_OpensNextStage = false;
    // Only the first stage beyond totalNowStage counts as new. With 12 there, stage 13 moves the
    // route on and stage 12 does not.
    if (!route.nextplaychk || MatchManager::Instance().m_StageIndex != newestStage) return;

    game.newstageclear = true;
    route.OweFrontierBox();
    game.GPGS_LeaderBoardUpdate(GameManager::kStageLeaderBoard, newestStage);
    game.GPGS_AchivenmentCompare(AchievementType::Stage, newestStage);
    // laststagechk is read only after this call. On the last stage no next position is stored.
    route.laststageitemhck();
    m_OpensNextStage = !route.laststagechk;
    if (m_OpensNextStage) StoreNextPosition(route);
}

}  // namespace snackvolt
