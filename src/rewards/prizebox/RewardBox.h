#pragma once

#include <array>

#include "core/save/CashItem.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

class ParticleSystem;
struct FreeBox;

/// A prize box that can float across the stage under a balloon, and offers gold, a booster or moves for a
/// video. It keeps the time until a flight is due, but nothing launches one: PlayRewardBox has no caller.
class RewardBox final : public Component, public SceneInstance<RewardBox> {
public:
    static RewardBox& AddTo(GameObject& stageScreen);

    GameObject* m_RewardBoxObj = nullptr;
    GameObject* m_ShaftObj = nullptr;  ///< Carries the box.
    ParticleSystem* Shine = nullptr;
    std::array<GameObject*, kBoosters.size()> ChshItemEffects{};

    /// The chance that a stage allows a flight.
    int Percentage = 7;
    int MaxCount = 1;
    int Count = 0;  ///< Flights so far.
    int m_StartDelayTiem = 30;
    float m_Time = 0;  ///< Counted towards that delay.
    bool isPaly = false;
    /// A row of the prize table, which lasts as long as the game.
    const FreeBox* m_CurrentReward = nullptr;
    int indexads = 0;  ///< 1 while the box's video is pending.

    void Init();
    void ReStart() { Init(); }
    /// `isMoveChoose` draws by the rates for a player who is short of moves.
    void PlayRewardBox(bool isMoveChoose);
    void OnCLickButton();
    void ShowAd();
    void RewardResult();
    void Close();
    void ResetTime();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static const FreeBox* ChoosePrize(bool isMoveChoose);
    void DescribePrize(int titleRow, int noticeRow) const;
    void GiveBooster();
    void EndFlight();

    Sequence m_Sequence;
};

}  // namespace snackvolt
