#include "app/Scenes.h"
#include "core/CoreLayout.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "match/MatchLayout.h"
#include "match/MatchManager.h"
#include "rewards/RewardsLayout.h"
#include "rewards/UIManager.h"
#include "rewards/levelend/LevelController.h"
#include "rewards/offers/BonusController.h"
#include "rewards/online/NetWorkManager.h"
#include "screens/carport/UI_CarPort.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/PopupsLayout.h"
#include "screens/popups/StagePopupOpener.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/standins/AdCard.h"
#include "screens/popups/standins/GamesScreen.h"
#include "screens/popups/standins/PurchaseDialog.h"
#include "screens/title/TitleScenes.h"
#include "screens/title/UI_Main.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapLayout.h"
#include "screens/world/WorldMapUI.h"
#include "services/Services.h"

namespace snackvolt {
namespace {

void ConnectPorts(const GameObject& root) {
    // From the services.
    Port<AdPresenter>::Connect(*root.FindInChildren<AdCard>());
    Port<PurchasePresenter>::Connect(*root.FindInChildren<PurchaseDialog>());
    Port<GamesPresenter>::Connect(*root.FindInChildren<GamesScreen>());
    Port<RewardScreens>::Connect(UIManager::Instance());

    // From the core.
    Port<StageStarter>::Connect(MatchManager::Instance());
    Port<LoadingDisplay>::Connect(UI_Main::Instance());
    Port<RouteFrontier>::Connect(StageItemManager::Instance());
    Port<CheatPanel>::Connect(WorldMapUI::Instance());
    Port<WorldMapTimers>::Connect(WorldMapUI::Instance());
    Port<ShopTimers>::Connect(Popup_Manager::Instance().Get<ShopPop>(PopupType::Shop));

    // From the stage.
    Port<StageHud>::Connect(UI_ThreeMatch::Instance());
    Port<StageTutorial>::Connect(TutorialManager::Instance());
    Port<StagePopups>::Connect(*root.FindInChildren<StagePopupOpener>());

    // From the screens.
    Port<BonusOffers>::Connect(BonusController::Instance());
    Port<LevelEndScreen>::Connect(*root.FindInChildren<Sandreef::LevelController>());
    Port<OnlineAccount>::Connect(NetWorkManager::Instance());
}

}  // namespace

// In the order of the layers, since each uses what those before it have made: the screens hand their roots to
// the game manager, and the reward layer puts its buttons on the stage screen.
void BuildMainScene(GameObject& root) {
    BuildServices(root);
    BuildCore(root);
    BuildMatch(root);
    BuildTitleScreen(root);
    BuildWorldMap(root);
    UI_ThreeMatch::AddTo(root);
    UI_CarPort::AddTo(root);
    BuildPopups(root);
    BuildRewards(root);
    ConnectPorts(root);
}

}  // namespace snackvolt
