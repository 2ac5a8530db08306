/*
 * Puts the yard in order when the car port opens and decides where the player goes on leaving it.
 * The way out depends on two flags of the game manager, which MoveToWorldMap uses up as it reads
 * them.
 */
#include "screens/carport/UI_CarPort.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "screens/carport/CarPortManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {
namespace {

constexpr int kFirstStageWithTruckShop = 100;

}  // namespace

void UI_CarPort::StartUI() {
    CarPortManager& yard = *m_carportmanager;
    yard.m_truckshop->SetActive(StageItemManager::Instance().totalNowStage >= kFirstStageWithTruckShop);
    // The last visit may have ended with a truck in the air.
    yard.PutCarriedTruckBack();
    yard.MyFoodTruckSetting();
    yard.StopTrucks();
    GameManager::Instance().m_startCarport = false;
}

void UI_CarPort::MoveToWorldMap() {
    GameManager& game = GameManager::Instance();
    Popup_Manager& popups = Popup_Manager::Instance();
    SoundManager::Instance().PlayEffect("button_click");
    // Both flags are cleared before either is acted on, so neither can redirect a later visit. If
    // both were set, the result wins and the game-over popup is not opened.
    const bool toResult = std::exchange(game.gameresultchk, false);
    const bool toGameOver = std::exchange(game.playstatechk, false);

    game.SetGameState(toResult || toGameOver ? GAMESTATE::ThreeMatch : GAMESTATE::WorldMap);
    if (toResult)
        popups.Get<GameResultPop>(PopupType::GameResult).playbuttondisplay();
    else if (toGameOver)
        popups.Open(PopupType::GameOver);
}

}  // namespace snackvolt
