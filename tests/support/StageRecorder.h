/*
 * Answers the stage's calls to its HUD and popups without drawing anything, and keeps what tests
 * want to read in public fields. The overrides are private, so the stage reaches them through the
 * StageHud and StagePopups interfaces. Most calls are noted or ignored, but goal icons still take
 * their flight time and then run the action that came with them. Opening a popup only adds a line
 * to the list: nothing here closes or answers it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "match/ports/StageHud.h"
#include "match/ports/StagePopups.h"

namespace snackvolt {

/// Takes the place of the HUD and the popups, and notes what a stage asks of them.
class StageRecorder final : public Component, public StageHud, public StagePopups {
public:
    /// How long a goal icon flies.
    static constexpr double kFlightTime = 0.8;

    // The position of a score text is dropped; the score and the colour are enough to compare
    // bubbles by value.
    struct Bubble {
        int score;
        ColorType color;
        bool operator==(const Bubble&) const = default;
    };

    /// "goals", "clear", "continue TYPE FAILS", "game over" or "refused STAGE", in the order they opened.
    std::vector<std::string> popups;
    std::vector<Bubble> bubbles;
    std::vector<int> comboBanners;
    // The boards belong to the game, so these pointers are good only as long as it lives.
    std::vector<Board*> boosterPresses;
    // Holds the latest count only, while the two counters below add up over the whole game.
    int shownMoves = 0;
    int moveWarnings = 0;
    int shuffleBanners = 0;
    bool eaterSelected = false;

private:
    void UI_Init() override {}
    float TopPointY() const override { return 395; }
    float BottomPointY() const override { return -450; }
    void MoveLimitSetting(int cnt) override { shownMoves = cnt; }
    void MoveWarning() override { ++moveWarnings; }
    void ScoreUIInit() override {}
    void ScoreUpdate(int, bool) override {}
    void ScoreText(int score, Vec3, ColorType color) override { bubbles.push_back({score, color}); }
    void ComboText(int combo) override { comboBanners.push_back(combo); }
    void ShufflingText() override { ++shuffleBanners; }
    void BonusTime() override {}
    // Ends after a single frame, so a stage that awaits the effect goes on almost at once.
    Routine Co_BonusTimeEffect(Board*, bool) override { co_await EndOfFrame{}; }
    void MissionInit(const std::vector<MissionInfo>&, bool) override {}
    void MissionUpdate(int, const MissionInfo&) override {}
    void GetMissionItemAnim(const GameObject&, int, MissionKind, int, bool, Action action) override {
        // The action must run, or the stage would never learn that the icon arrived. Running it at
        // once would hide whatever depends on the delay.
        After(kFlightTime, std::move(action));
    }
    void GetMissionItemAnim_Stele(const GameObject&, int, MissionKind, int, bool, int,
                                  Action action) override {
        After(kFlightTime, std::move(action));
    }
    void CashItemUse(Board* board) override { boosterPresses.push_back(board); }
    void VurevAzu_Select(bool selected) override { eaterSelected = selected; }

    void ClearAdDisplay() override {}
    void OpenMissionPop(const Stage&) override { popups.push_back("goals"); }
    void OpenStageClearPop() override { popups.push_back("clear"); }
    void OpenContinuePop(int continueType, int failCnt) override {
        // Type 1 after 2 fails is noted as `continue 1 2`.
        popups.push_back("continue " + std::to_string(continueType) + " " + std::to_string(failCnt));
    }
    void OpenGameOverPop() override { popups.push_back("game over"); }
    void OpenStageRefusedPop(int stage, const std::string&) override {
        // Only the number is kept; the message is left out, so tests don't depend on its wording.
        popups.push_back("refused " + std::to_string(stage));
    }
};

}  // namespace snackvolt
