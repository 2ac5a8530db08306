#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/save/GameData.h"
#include "core/stage/WorldData.h"
#include "core/tables/TableRows.h"
#include "core/time/NetworkTimeQuery.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/DateTime.h"

namespace snackvolt {

class Camera;
class UI_Base;

/// The root of the main scene. It loads the game, owns the save, switches between the screens, starts stages,
/// and holds the flags through which screens and popups talk to each other.
class GameManager final : public Component, public SceneInstance<GameManager> {
public:
    // Set by the scene. The scene owns them, and any may be left out.
    Camera* WorldCamera = nullptr;
    Camera* MatchCamera = nullptr;
    GameObject* m_WorldMap = nullptr;
    std::vector<UI_Base*> m_UIRootInfo;
    bool isCheatModeOn = false;
    bool isPlayFromEditor = false;  ///< Loads without the bar, and ends on the stage screen.

    UI_Base* m_CrruntUI = nullptr;
    WorldData m_WorldData;
    GameData m_GameData;

    /// The world map's input lock: false while an animation or a popup's transition runs.
    bool m_isTouch = true;

    // Advertising.
    bool m_gameresult_add_displaychk = false;  ///< Enough time has passed for one after a result.
    bool m_add_displaychk = false;             ///< Enough time has passed for one on resuming.
    int m_fulladdisplaycnt = 0;                ///< Opportunities so far.
    bool m_addfreedisplaychk = false;          ///< The ads-free offer is due.
    bool m_adsRewardchk = false;               ///< The reward popup shows what a video earned.

    // What follows when a popup closes or a screen is entered.
    bool dailyrewardchk = false;         ///< The world map opens the daily reward.
    bool playstatechk = false;           ///< The car port leads back to the game-over popup,
    bool gameresultchk = false;          ///< or to the result popup.
    bool m_startCarport = false;         ///< The car port hasn't been entered since the launch.
    bool newstageclear = false;          ///< The newest stage was just cleared, so the truck moves on.
    bool playquitchk = false;            ///< The player left the stage.
    bool m_specialmissionchk = false;    ///< The stage belongs to the special mission.
    bool m_specialmissionstart = false;  ///< Such a stage starts next.
    bool m_restatchk = false;            ///< The stage restarts,
    bool m_replaychk = false;            ///< or is played again.
    bool m_coupongoldechk = false;       ///< A coupon's gold, paid already, waits to be counted up.
    int m_coupongold = 0;
    bool m_specialPopchk = false;  ///< The special popup has been seen.
    bool m_ratechk = false;        ///< The player went to rate the game.
    bool m_ratepopchk = false;     ///< The rate popup is due or showing.
    bool unclokgoldchk = false;    ///< A gateway was unlocked with gold.
    bool OnResumechk = false;      ///< The pause popup opened because the window came back.
    bool freemovechk = false;
    int m_rewardtrucklevel = 16;  ///< The first stage that can award a truck.

    /// The next threshold of each achievement, or kNoThreshold.
    static constexpr int kNoThreshold = -1;
    int AcvNextStage = kNoThreshold, AcvNextStar = kNoThreshold, AcvNextCombo = kNoThreshold,
        AcvNextScore = kNoThreshold;

    /// Whether the loading routine has ended.
    bool IsLoaded() const { return m_IsLoaded; }

    /// Naming the current state sets the cameras again, but neither ends nor restarts its screen.
    void SetGameState(GAMESTATE gamestate);
    GAMESTATE GetGameState() const;
    /// Returns everything to the pool, and starts the stage a frame later. The caller sets the game state.
    void GameStart(int stage);

    bool getStageMustClear() const { return stage_must_clear; }
    void setStageMustClear(bool mustClear) { stage_must_clear = mustClear; }
    /// Puts the advertising, car-port and touch flags back as they were at the start.
    void Init();

    /// Each starts its advertising timer again. One that is already running runs on.
    void GameResultAddChk();
    void ResumeAdsTimechk();

    // The leaderboards, by the types that GPGS_LeaderBoardUpdate takes.
    static constexpr int kScoreLeaderBoard = 0, kStageLeaderBoard = 2, kStarLeaderBoard = 3;
    /// The games service's name for a leaderboard, or an empty one for a type that has none.
    static std::string LeaderBoardId(int type);
    /// Its name for the achievement of a row of the achievement table, by the row's `index`.
    static std::string AchievementId(int tableIndex);

    /// Passes at most one threshold, and only for a player who is signed in.
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    /// Passes the next threshold, and reports its achievement as won.
    void GPGS_AchivementUpdate(AchievementType type);
    int GPGS_AchievemenetNextValue(AchievementType type, int index) const;
    /// Reports the value to the games service for a player who is signed in. The best score, type 0, is
    /// also kept in the save.
    void GPGS_LeaderBoardUpdate(int type, int value);

    /// Asks the time server; the query answers over the frames that follow.
    static NetworkTimeQuery GetNetworkTime();
    /// Waits for the network's time, frame by frame and for a few seconds at most, and opens the hot-time
    /// window that it falls in, if any.
    Routine Co_GetCurrentTime();

private:
    void Start() override;

    Routine Process();
    void TableLoadPlus();
    void GameDataLoad();
    void GameSetting();
    void LoadTexts();
    void LoadAchievementThresholds();
    void OpenHotTimeWindow(DateTime now);
    Routine Co_GameStart(int stage);
    Routine AddTimechk();
    Routine Add_Display_Time();

    bool stage_must_clear = false;
    bool m_IsLoaded = false;
};

}  // namespace snackvolt
