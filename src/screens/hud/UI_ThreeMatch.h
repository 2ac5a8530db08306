#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/UI_Base.h"
#include "core/save/CashItem.h"
#include "engine/SceneInstance.h"
#include "match/ports/StageHud.h"
#include "screens/tutorial/TutorialTarget.h"

namespace snackvolt {

class GoalFlight;
class GoalItem;
class Label;
class Layer;
class PoppingNumber;
class SpriteRenderer;
class UIBlock;

namespace Kit {
struct Click;
}

/// The stage screen: the bars above and below the board, and everything that flies over it. It lives as long
/// as the scene, and shows what the stage tells it through StageHud.
///
/// The code is split by topic over the UI_ThreeMatch*.cpp files, in the order of the sections below.
class UI_ThreeMatch final : public UI_Base, public StageHud, public SceneInstance<UI_ThreeMatch> {
public:
    template <class T>
    using PerBooster = std::array<T, kBoosters.size()>;

    /// The first stage in which each booster can be used.
    static constexpr PerBooster<int> List_CashItemUnLock{7, 12, 18};

    /// Builds the screen, inactive, with its background and its tutorial.
    static UI_ThreeMatch& AddTo(GameObject& parent);

    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

    // ---- The screen, its moves and its banners ----

    GameObject* ThreeMatch_Obj = nullptr;
    Label* Stage = nullptr;
    PoppingNumber* MoveLabel = nullptr;
    Label* MoveTitle = nullptr;
    GameObject* Top_Point = nullptr;
    GameObject* Bottom_Point = nullptr;
    std::vector<TutorialTarget> List_Tutorial_Target;

    void StartUI() override;
    void EndUI() override;
    void UI_Init() override;
    float TopPointY() const override;
    float BottomPointY() const override;
    /// Acts on the object's name: "Pause", "C_Item1" to "C_Item3", "Button_Start" or "Button_End".
    void ButtonClick(const GameObject& pressed);

    void MoveLimitSetting(int cnt) override;
    void MoveWarning() override;
    void MoveWarning_Sound();
    /// The goal preview opens or closes. Either way the moves turn white again.
    void StartUI_Animation(bool anim);

    void ComboText(int combo) override;
    void ShufflingText() override;
    void BonusTime() override;
    Routine Co_BonusTimeEffect(Board* board, bool truckbonus) override;

    // ---- Score ----

    /// A star over the gauge.
    struct ScoreStar {
        GameObject* mark = nullptr;
        GameObject* star = nullptr;  ///< Under the mark, and shown once it is earned.
        float scorePercent = 1;      ///< The score that earns it, as a share of the third star's.
    };

    /// The gauge reaches this far to either side of its own origin.
    static constexpr float kGaugeReach = 78;

    PoppingNumber* ScoreLabel = nullptr;
    SpriteRenderer* ScoreGauge = nullptr;
    std::array<ScoreStar, 3> m_Stars;
    /// How full the gauge is at the third star.
    float Start3_Gauge_Percent = 1;

    void ScoreUIInit() override;
    void ScoreUpdate(int score, bool init) override;
    void ScoreText(int Score, Vec3 pos, ColorType type) override;

    // ---- Goals ----

    std::array<GoalItem*, 4> m_ListGoalItem{};
    Label* m_ScoreMission = nullptr;
    GameObject* m_ScoreClearCheck = nullptr;

    void MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) override;
    void MissionUpdate(int index, const MissionInfo& info) override;
    void GetMissionItemAnim(const GameObject& target, int index, MissionKind kind, int sequence, bool scale,
                            Action action) override;
    void GetMissionItemAnim_Stele(const GameObject& target, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype, Action action) override;

    // ---- Boosters ----

    PerBooster<PoppingNumber*> List_CashItemLabel{};
    PerBooster<GameObject*> List_CashItemPlus{};
    PerBooster<GameObject*> List_CashItem{};  ///< The lock covers.
    PerBooster<GameObject*> List_CashItemUnLockEffect{};
    UIBlock* UI_Block = nullptr;
    CashItem SelectCashItem = CashItem::None;
    /// How many of each were used in this stage.
    PerBooster<int> CashUseCnt{};

    /// Aims a booster, offers it for sale if the player has none, or with None stops aiming.
    void CashItemSelect(CashItem c_item);
    /// Shows the saved count of a booster. Call it after changing that count.
    void CashItemUpdate(int index);
    void CashItemUse(Board* board) override;
    void VurevAzu_Select(bool selected) override;

private:
    void Start() override;
    void OnEnable() override;

    /// Where a point of the board shows on the HUD.
    static Vec3 ToHud(Vec3 boardPosition);
    void ColorMoves(Color letters, Color outline);
    void PauseClick();
    void ShowWord(int index);

    GoalFlight& NewFlight(const GameObject& target, int index, int sequence, Action action);

    static std::string ButtonNameOf(CashItem booster);
    void CashItemInit();
    void Aim(CashItem booster);
    void CashItemUseApply();
    Routine C0_CashItemUse(Board* board, CashItem c_item);
    Routine Co_Hammer_Scene(Board* board, Action ability);
    Routine Co_Bomb_Scene(Board* board, Action ability);
    Routine Co_Thunder_Scene(Board* board, Action ability);

    void LayOutGoals();
    void LayOutScore();
    void LayOutMoves();
    void LayOutBoosters();
    void LayOutBooster(GameObject& bar, CashItem booster);
    void LayOutButtons();
    Kit::Click ClickOf(GameObject& pressed, int number);

    /// The parent of everything pooled.
    GameObject* m_Effects = nullptr;
    PerBooster<Layer*> m_BoosterLayers{};
    PerBooster<GameObject*> m_AimLights{};
    PerBooster<Label*> m_UnlockLabels{};
};

}  // namespace snackvolt
