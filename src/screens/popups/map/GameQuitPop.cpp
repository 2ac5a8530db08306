/*
 * Runs the question about leaving the game. The banner ad is hidden while the question is up and
 * returns when the player stays, so any new way of staying has to go through KeepPlay.
 */
#include "screens/popups/map/GameQuitPop.h"

#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/LocalText.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

void GameQuitPop::Init() {
    // Saves as soon as the question appears, before the player has answered.
    SecurityPlayerPrefs::Save();
    title->text = LocalText(MapPopupText::kQuitTitle);
    info->text = LocalText(MapPopupText::kQuitInfo);
    quit->text = LocalText(PopupText::kQuit);
    keepgame->text = LocalText(MapPopupText::kKeepPlaying);
    BannerAd::Hide();
}

void GameQuitPop::GameQuit() {
    // Saves again before quitting, to include what changed while the popup was open.
    SecurityPlayerPrefs::Save();
    Engine::Current().Quit();
}

void GameQuitPop::KeepPlay() {
    ParentPop().MoveToBottom();
    BannerAd::Show();
}

void GameQuitPop::moregameclick() {
    WorldMapUI::Instance().MoreGameClick();
}

}  // namespace snackvolt
