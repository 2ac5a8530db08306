#pragma once

#include <vector>

#include "core/CorePorts.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"

namespace snackvolt {

class MapScroller;
class MotionPath;
class ParticleSystem;
class StageItem;

/// The route on the world map: its stage buttons, and the truck that stands at the frontier, the first stage
/// not yet cleared. Stages are numbered from 0 here; button n starts stage n + 1.
///
/// Its routines end when the map is hidden, but everything else may be called from any screen.
class StageItemManager final : public Component,
                               public SceneInstance<StageItemManager>,
                               public RouteFrontier {
public:
    // Set by the layout. The scene owns them.
    MapScroller* view = nullptr;
    GameObject* worldmap = nullptr;
    GameObject* Character = nullptr;  ///< The truck.
    ParticleSystem* arrivedeffect = nullptr;

    // One entry for each part of the route, filled by AddPart.
    std::vector<MotionPath*> motionPath;
    std::vector<GameObject*> part;
    /// Stage points, the last of which stands for the first stage of the next part.
    std::vector<int> StageCount;
    /// The number of stages.
    int MaxStage = 0;

    int CurrentPart = 0;
    int CurrentStage = 0;   ///< The frontier within its part,
    int totalNowStage = 0;  ///< and over the whole route.

    /// Init destroys and rebuilds the buttons.
    std::vector<StageItem*> TotalStage;
    std::vector<StageItem*> GoldBoxStage;  ///< Those with a box that is still closed.
    std::vector<StageItem*> GateWayStage;

    int nowPart = 0;  ///< Of the stage being played.
    int nowplaystage = 0;
    int rewardstar = 0;  ///< Its best stars, once it is cleared.
    int Gold = 0;        ///< In the box being opened.
    int NeedStar = 0;    ///< For the next gateway.

    bool goldboxchk = false;       ///< The truck waits for a gold box to be paid out.
    bool nextplaychk = false;      ///< The stage played is the frontier.
    bool stageclickchk = false;    ///< An older stage was chosen, so the map comes back as it was left,
    bool carportclick = false;     ///< as it does after the car port.
    bool stagestarchange = false;  ///< A replayed stage has new stars to show.
    bool laststagechk = false;     ///< The frontier is the last stage.
    bool playExitchk = false;      ///< The player left the stage by an exit button.

    /// Appends a part to the route. Its path lies directly under `section`.
    void AddPart(GameObject& section, MotionPath& path);

    /// Builds the route from the save, at launch and after a restore.
    void Init();
    /// Chooses the frontier as the stage to play straight after loading, and returns its number from 1.
    int PrepareLaunch();
    /// Notes which stage is about to be played.
    void ChooseStage(int number);

    int TotalnowStage() const override { return totalNowStage; }
    void laststageitemhck() { laststagechk = totalNowStage >= MaxStage - 1; }

    /// Places the truck and the camera as the map is entered.
    void MyPostionSetting();
    void EnterWorldMap();
    /// Brings the view back to the truck.
    void returnmypostion();

    /// Shows the stars of the stage just played one by one. After the frontier's, its gold box opens and the
    /// truck drives on.
    void StageSartSetting(int cnt);
    void GoldBoxAchive();
    /// Drives the truck to the next stage, if there is one.
    void NextStageMove();
    void CharactermoveStart();
    /// Does all that at once and starts the next stage, without showing the map.
    void DirNextStage();

    /// The result of a first clear has been saved, so the frontier's gold box is owed until it is paid, and a
    /// game that ends before then pays it at the next launch.
    void OweFrontierBox() const;
    /// Pays the box being opened, and returns its gold.
    int PayGoldBox();

    /// Whether the truck may pass. If a gateway wants more stars, it offers to unlock it.
    bool GateWayChk();

private:
    void OnDisable() override;

    void LoadPosition();
    void SavePosition();
    void AlignLevelCleared() const;
    void StageSetting();
    void AddStageButton(int partIndex, Vec2 place);
    void CatchUpWithPartChange();

    void InitPartSetting();
    void WatchView();
    Routine Co_WatchView();
    void PlaceTruck();
    void FaceTruckOnwards();
    bool IsNearRouteStart() const;
    void HideArrival();

    StageItem* TakeFrontierBox();
    void PayOwedBox() const;
    Routine Co_MoveTruck();
    void StepFrontier();
    bool IsAtEndOfPart() const { return CurrentStage >= StageCount[CurrentPart] - 1; }
    void CurrentStageSetting();

    RoutineId m_ViewWatch;
    RoutineId m_TruckMove;
};

}  // namespace snackvolt
