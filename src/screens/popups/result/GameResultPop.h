#pragma once

#include <array>

#include "core/save/GameData.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Animator;
class Label;
class ParticleSystem;
class SpriteRenderer;

/// The result of a cleared stage. Everything is paid and saved as it opens; the stars and the count-up that
/// follow are only a show, which the player may skip or leave.
///
/// GameResultPop.cpp has the opening and the buttons, GameResultPopSave.cpp what is paid and saved, and
/// GameResultPopShow.cpp the show.
class GameResultPop final : public BackClickPop {
public:
    template <class T>
    using PerStar = std::array<T, GameData::kMaxStars>;

    /// The full height of the new-best badge.
    static constexpr float kBadgeHeight = 125;
    /// The video multiplies the star gold by this.
    static constexpr int kVideoMultiplier = 5;

    Label* titletxt = nullptr;
    Label* myscore = nullptr;
    Label* rewardgold = nullptr;
    PerStar<GameObject*> m_resultstar{};
    PerStar<ParticleSystem*> effectstar{};
    PerStar<GameObject*> rewardgoldlist{};
    PerStar<Label*> rewardgoldtxtlist{};
    GameObject* newscore = nullptr;
    std::array<ParticleSystem*, 3> m_newscoreeffect{};
    SpriteRenderer* rewardtruck = nullptr;
    Animator* myfoodtruck = nullptr;
    GameObject* truckgoldani = nullptr;
    GameObject* restart = nullptr;
    GameObject* nextlevel = nullptr;
    GameObject* AdObj = nullptr;
    GameObject* AdCoverObj = nullptr;
    GameObject* m_Sheet = nullptr;  ///< What shakes when a star lands.

    int starcnt = 1;        ///< Stars earned in this play.
    int beforestarcnt = 0;  ///< The stage's best stars before it,
    int bestStarCnt = 0;    ///< and after.
    int nowscore = 0;
    int bestscore = 0;  ///< Before this play.
    /// What each star pays; nothing for one that was earned before.
    PerStar<int> rewardstarlist{};
    int totalrewardgold = 0;
    int rewardtruckindex = 0;

    void Init() override;
    void OnUncovered() override;
    bool BestScorechk() const { return nowscore > bestscore; }

    // Buttons.
    /// Skips the show.
    void BgClickEvent();
    /// Skips it in two taps: first the stars, then the rest.
    void BgClickEventback();
    void restartclick();
    void PlayExit();
    /// Goes straight on to the next stage after a first clear of the newest one, and else to the map.
    void nextlevelclick();
    void OnAdditionalCoinButtonClick();
    void BackButtonClick() override { PlayExit(); }
    void RewardedAdCompletedHandler();

    // The show, which the stars' animations drive.
    void ResultStarNext();
    void RewardGoldSetting();
    void starEffect();
    void playbuttondisplay();

    // Food trucks as prizes.
    void RewardTruckSetting();
    Routine RewardFoodTruck();
    void truckgoldplusani();
    void truckgoldplusaniend();

private:
    void OnEnable() override;
    void OnDisable() override;

    void RecordScoreAndStars();
    void rewardachive();
    void NextStageSetting();

    void ResetShow();
    void ShowAllStars();
    void StopStarBursts();
    void StopTruckGold();
    void ShowGold(int gold);
    void ShowBadge(float height);
    void Shake();
    void CompareScoreAchievement() const;
    Routine Co_CountUp();
    Routine Co_NewBest();
    Routine ButtonDiaplay();

    int nowcnt = 0;      ///< Stars shown so far.
    int nowgold = 0;     ///< Gold on the counter.
    int addgold = 0;     ///< What the next step adds to it.
    int StartCount = 0;  ///< Steps so far.
    int bgclickcnt = 0;
    int indexads = 0;  ///< 1 while the video is running.
    bool resultskipchk = false;
    bool nextlevelclickchk = false;
    /// This play cleared the newest stage, and the route has another after it.
    bool m_OpensNextStage = false;
    RoutineId m_NewBestShow;
};

void BuildGameResultPop(GameObject& popup);

}  // namespace snackvolt
