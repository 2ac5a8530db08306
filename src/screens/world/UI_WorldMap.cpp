/*
 * Runs each entry to the world map. StartUI resets a few flags, prepares the popups and clocks,
 * and opens at most one popup; MyDataSetting then places the route and fills the HUD from the
 * save. The order matters, since MyDataSetting reads the clocks and popup flags that the earlier
 * steps prepare, and decides from the flags whether the map starts now or waits for the package
 * notice.
 */
#include "screens/world/UI_WorldMap.h"

#include <algorithm>
#include <span>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/time/TimeManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {
namespace {

/// The frontier from which the packages are on offer, and at which a notice says so.
constexpr int kPackageStage = 29;
constexpr int kPackagesOnMap = 4;
constexpr int kPackageNoticeText = 202;
constexpr float kPackageNoticeDelay = 1;
constexpr int kLastRateStage = 100;

void OfferAdsFree(GameData& data) {
    data.Store(&GameData::AdsFreeDisplayCnt, data.AdsFreeDisplayCnt);
    ++data.AdsFreeDisplayCnt;
    Popup_Manager::Instance().Open(PopupType::AdFree);
}

void AskForRating(GameManager& game) {
    game.m_ratepopchk = true;
    Popup_Manager::Instance().Open(PopupType::Rate);
    // Each request puts the next one just past twice as far: 24 leads to 49, then to 99. After
    // that, 199 is over the limit, so -1 is stored, which no frontier equals, and the asking ends.
    const int nextStage = 2 * game.m_GameData.RatePopupStage + 1;
    game.m_GameData.Store(&GameData::RatePopupStage, nextStage <= kLastRateStage ? nextStage : -1);
}

void OpenEntryPopup() {
    GameManager& game = GameManager::Instance();
    Popup_Manager& popups = Popup_Manager::Instance();
    // The daily reward goes first. Returning here leaves add_displaychk as it is, so a request
    // held there waits for a later entry.
    if (game.dailyrewardchk) return popups.Open(PopupType::DailyReward);

    if (std::exchange(popups.add_displaychk, false)) popups.AddFreePopSetting();
    if (popups.addfree_popupchk)
        OfferAdsFree(game.m_GameData);
    else if (game.m_GameData.RatePopupStage == StageItemManager::Instance().totalNowStage)
        AskForRating(game);
}

bool HasBoughtEveryPackage(const GameData& data) {
    return std::ranges::all_of(std::span{GameData::kPackageFlags}.first(kPackagesOnMap),
                               [&data](auto bought) { return data.*bought; });
}

}  // namespace

void UI_WorldMap::StartUI() {
    GameManager& game = GameManager::Instance();
    WorldMapUI& hud = WorldMapUI::Instance();
    Varnix::AdsManager::HideBanner();
    game.m_specialmissionchk = game.m_specialmissionstart = game.m_adsRewardchk = false;
    Popup_Manager::Instance().Init();
    hud.Share_icon->SetActive(!game.m_GameData.sharechk);
    if (!TimeManager::Instance().timemanagerInitchk) TimeManager::Instance().Init();

    OpenEntryPopup();
    MyDataSetting();
    hud.FreeCoinSetting();
}

void UI_WorldMap::MyDataSetting() {
    const GameManager& game = GameManager::Instance();
    const TimeManager& clocks = TimeManager::Instance();
    StageItemManager& route = StageItemManager::Instance();
    WorldMapUI& hud = WorldMapUI::Instance();

    // The camera must be placed before EnterWorldMap, which switches parts on by the height of the
    // view.
    route.MyPostionSetting();
    hud.GoldRefresh();
    hud.StarReFresh();
    route.EnterWorldMap();
    hud.supersaleicon->SetActive(clocks.supersaletimechk);
    hud.missionicon->SetActive(clocks.missiontimechk);
    hud.package1->SetActive(route.totalNowStage >= kPackageStage && !HasBoughtEveryPackage(game.m_GameData));
    if (!route.nextplaychk || route.playExitchk) SoundManager::Instance().PlayBGM("intro_bgm");

    // The notice gives way to a daily reward or an ad-free offer, and WorldmapStart then runs at
    // once.
    const bool hasEntryPopup = game.dailyrewardchk || Popup_Manager::Instance().addfree_popupchk;
    if (route.totalNowStage == kPackageStage && !game.m_specialPopchk && !hasEntryPopup)
        StartRoutine(SpecialPopDisplay());
    else
        hud.WorldmapStart();
}

// Closing the notice starts the map. Until then no other stage may be chosen, or a clear would go unrewarded.
Routine UI_WorldMap::SpecialPopDisplay() {
    GameManager::Instance().m_isTouch = false;
    co_await Seconds{kPackageNoticeDelay};
    NoticePop::Show(LocalText(kPackageNoticeText));
}

}  // namespace snackvolt
