#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/CorePorts.h"
#include "core/stage/Stage.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/SceneInstance.h"
#include "engine/animation/Tween.h"
#include "match/MatchDefine.h"
#include "match/MatchState.h"
#include "match/TurnHold.h"
#include "match/board/BoardList.h"
#include "match/board/SqrDir.h"
#include "match/steps/StepType.h"

namespace snackvolt {

class Animator;
class BaseStep;
class Border;
class Item;

/// The controller of the stage being played. It owns the cells, the steps and its copy of the stage record.
///
/// Everything that belongs to one stage lives under GameField, whose routines and tweens all end when the
/// stage does. So a routine that acts on the board runs on a component there, and a Sequence is owned by an
/// object there.
///
/// The code is split by topic over the MatchManager*.cpp files, in the order of the sections below.
class MatchManager final : public Component, public SceneInstance<MatchManager>, public StageStarter {
public:
    MatchManager();
    ~MatchManager() override;

    // Set by BuildMatch.
    GameObject* GameField = nullptr;
    GameObject* TapPanel = nullptr;  ///< Catches the tap that skips bonus time.
    Animator* TapAnimator = nullptr;
    Border* m_Border = nullptr;

    /// The 81 cells, at x + 9 * y.
    BoardList m_ListBoard;
    /// The stage being played. Its limit_Move is the moves left.
    Stage m_CSD;
    int m_StageIndex = 0;
    int m_DataSet = 0;
    MatchState m_MatchState = MatchState::Playing;
    StepType m_StepType = StepType::Wait;
    TouchState m_TouchState = TouchState::Switching;
    /// An ability has frozen the board: nothing drops or matches.
    bool SpecialEffect = false;
    /// Raised after every accepted swap.
    Event<> SwitchingApply;

    // ---- Start, state and steps ----

    /// Reads a stage and starts it. One that is refused leads to the world map and a message.
    void StartGame(int stage) override;
    /// The same for the present stage.
    void StartGame();
    /// Starts a record that ValidateStage accepts, under the number m_StageIndex.
    void StartGame(Stage stage);
    /// Why the last stage was refused; empty when it started.
    const std::string& Refusal() const { return m_Refusal; }
    /// The goal preview has closed: play begins, with the tutorial if the stage has one.
    void TutorialCheck();
    /// Ends everything that the stage has running, and hides it.
    void StopStage() override;
    /// Leaves the stage for the world map.
    void EndGame();
    void GoToEditor();

    void SetMatchState(MatchState state);
    /// Makes a step current and plays it, inside this call.
    void SetStep(StepType type);
    void SetTouchState(TouchState state) { m_TouchState = state; }

    /// Null off the grid.
    Board* GetBoard(int x, int y) const;

    [[nodiscard]] TurnHold HoldTurn() const { return TurnHold{m_Holds}; }
    /// No cell is busy and nobody holds the turn.
    bool IsBoardAtRest() const;
    /// The player may swap or use a booster now.
    bool IsWaitingForMove() const;

    // ---- Layout ----

    /// The cells from which each frame's fill climbs, and those at which falling columns begin.
    BoardList m_ListDropStart;
    BoardList m_ListDropHead;
    /// The rows without a cell, above and below the board.
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;

    // ---- Swap ----

    /// Swaps two neighbours, combines them, or tries and swaps them back.
    void Switching(Item* A, Item* B);
    /// Bursts the cells that the matching step has marked.
    void MatchBrust(const BoardList& boards);

    // ---- Shuffle, hint and focus ----

    /// True when there is no move. A swap that makes only a square doesn't count.
    bool ShufflingCheck() const;
    /// The neighbours with which the piece of `bd` has a move.
    BoardList GetCanSwitching(const Board* bd) const;
    /// A piece of `color` that came into `bd` from the side `exception` would line up.
    bool IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const;
    /// The pieces that it would line up with.
    BoardList GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const;
    bool IsPossibleCombin(const Board* a, const Board* b) const;
    BoardList GetHintBoard() const;

    /// Plays the animated shuffle.
    void Shuffling();

    void HintOffer();
    void HintInit();
    void FocusShow();
    void FocusInit();
    template <class T>
    bool FocusContainsItem() const {
        return std::ranges::any_of(List_FocusItem,
                                   [](Item* item) { return dynamic_cast<T*>(item) != nullptr; });
    }
    void ShowGravity();

    bool m_HintOffer = false;
    bool m_IsFocus = false;
    std::vector<Item*> List_HintItem;
    std::vector<Item*> List_FocusItem;

    // ---- Score, combos and bonus time ----

    int GameScore = 0;
    int ComboCnt = 1;
    int ComboCntForBonusTime = 1;
    /// The colours of new pieces. While m_CrazyColorProb is above 0 the last is rare: it has that many tenths
    /// of its usual chance.
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;
    bool m_SkipAnim = false;

    /// Scores points, with a bubble over `board` unless that is null.
    void ScoreTextShow(int Score, const Board* board, ColorType color);
    /// One more match in this cascade.
    void ComboPlus(bool sound);
    /// The cascade has ended.
    void ComboText();
    /// The cascade feeds itself, as one of very few colours does. The spawns then hold back until it rests.
    bool IsRunawayCascade() const;
    /// Once a runaway cascade rests with its spawns held back, fills the gaps that they would have filled,
    /// where they are, in the stage's colours and without a match. A gap that every colour of the stage's
    /// would match stays empty until the next turn. False when the cascade can end.
    bool FillRunawayGaps();
    void AddAppearColor();
    /// Turns the moves that are left into points, and ends in GameClear.
    void BonusTime();
    /// Skips the rest of bonus time.
    void SkipAnim();

    /// The first special piece that can burst, or null.
    Board* GetSpecialItem() const;
    /// A random plain piece that could burst, or null.
    Board* GetNormalItemBoard() const;
    /// Up to `cnt` different ones that are at rest.
    BoardList GetNormalItemBoards(int cnt) const;

    // ---- Fail, continue and easing ----

    /// Fails of this attempt so far.
    int CountineFail = 0;

    /// Adds to the stage's saved run of fails, or ends that run.
    void StageFailCount(bool isfail);
    /// Adds an attempt to the stage's saved statistics.
    void Analytics_GameEnd(bool isClear);
    /// Places the special pieces that come with a continue.
    void Continue_BonusItem(int continueType, Action complete);

private:
    void Awake() override;
    void Update() override;

    void BoardCreate();
    void LoadAndStart(int stage, int set);
    void Refuse(int stage, const std::string& reason);
    void VariableInit();
    void StageSetting();

    void BoardSetting();
    void PanelSetting();
    void ConveyerBeltAddSetting();
    void ItemSetting();
    void GenerateNewItems();
    bool RegenMatches();
    bool MatchsCheckAndChange();
    void BoardPosionSetting();

    Routine Co_Switching(Item* A, Item* B);
    Routine Co_Combine(Item* A, Item* B);
    void ConsumeMove();

    void RecolorPlainPieces();
    bool ShuffleUntilMove();
    bool start_Shuffling();
    Routine Co_Shuffling();
    Routine Co_StopHint();
    Routine Co_StopFocus();

    void SetSkipAnim(bool skip);
    Routine Co_BonusTime();
    Routine Co_OpenBonusTime();
    Routine CreateBonusItem(Board* board, bool truckbonus);
    Routine Co_AllBrustSpecialPiece();

    void ClearStage();
    void FailStage();
    void CrazyLevelSetting();
    Routine Co_Continue_BonusItem(int continueType, Action complete);
    Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

    std::array<std::unique_ptr<BaseStep>, kStepCount> m_DicStep;
    BaseStep* m_Step = nullptr;  ///< Null until play begins, and once the stage is stopped.
    /// Shared by every TurnHold of this stage.
    std::shared_ptr<const void> m_Holds;
    std::string m_Refusal;

    std::vector<Tween> m_HintPulses;
    std::vector<Tween> m_FocusPulses;

    bool IsShowComboText = false;
    bool BonusTime10ComboAddBlock = false;
    bool BonusTime20ComboAddBlock = false;
    int CreateCnt = 0;  ///< Bonus pieces on their way.
};

}  // namespace snackvolt
