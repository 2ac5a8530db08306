/*
 * Runs the shop popup: it fills the packs and the ads-free row from the shop table, shows the
 * player's gold and pays out what is bought or earned. Bought packs and gold rewards from videos
 * both end in GoldSetting, which saves the gold before it animates the counter. GridSetting can be
 * called again by itself to redraw the prices when the sale state changes.
 */
#include "screens/popups/shop/ShopPop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/text/AbbrevationUtility.h"
#include "screens/helpers/GoldCountUp.h"
#include "screens/helpers/Restore.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/AD_Free.h"
#include "screens/popups/shop/ShopItem.h"
#include "screens/popups/shop/ShopTexts.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {
namespace {

constexpr int kMostPopularPack = 1;
constexpr int kBestValuePack = 5;
/// The table ends with the ads-free product and two rows that the shop doesn't sell.
constexpr int kRowsAfterPacks = 3;

// Init has to agree with the gold setter on the sale state, since it decides which of the two
// views is visible; both read the same flag.
void ShowPack(ShopItem& item, int index, const ShopList& row) {
    item.Init(index);
    if (TimeManager::Instance().supersaletimechk)
        item.SaleGoldSetting(row.gold, row.salegold);
    else
        item.GoldSetting(row.gold);
    if (index == kBestValuePack) item.displaybestvalue();
    if (index == kMostPopularPack) item.displaymostpopular();
    item.PaySetting(row.price);
}

}  // namespace

void ShopPop::Init() {
    FreeCoinSetting();
    GridSetting();
    titletxt->text = LocalText(ShopText::kShopTitle);
    m_nowgold->text = AbbrevationUtility::AbbreviateNumber(GameManager::Instance().m_GameData.MyGold());
    m_nowgold->size = kGoldSize;
    Popup_Manager::Instance().shoppopchk = true;
}

void ShopPop::GridSetting() {
    const auto& rows = TableDataManager::Instance().m_ShopList;
    for (int index = 0; index < kGoldPacks; ++index) {
        // With 9 rows all 6 packs show; with 7 rows only the first 4 do. The signed size matters:
        // a table of fewer than 3 rows gives a negative limit, which hides every pack instead of
        // wrapping round to a huge number.
        const bool isListed = index < std::ssize(rows) - kRowsAfterPacks;
        m_Grid[index]->Object().SetActive(isListed);
        if (isListed) ShowPack(*m_Grid[index], index, rows[index]);
    }
    saletime->Object().Parent()->SetActive(TimeManager::Instance().supersaletimechk);

    const ShopList* adsFreeRow = RowAt(rows, kAdsFreeRow);
    adsfree->Object().SetActive(adsFreeRow != nullptr);
    adsfree->Init(kAdsFreeRow);
    if (adsFreeRow != nullptr) adsfree->PaySetting(adsFreeRow->price);
    RestoreSetting();
}

void ShopPop::RestoreSetting() {
    adsfree->m_restorebg->SetActive(GameManager::Instance().m_GameData.AdsFreeChk);
}

void ShopPop::saletimedisplay(const std::string& time) {
    saletime->text = time;
}

void ShopPop::GoldSetting(int rewardmoney) {
    GameManager& game = GameManager::Instance();
    game.m_GameData.AddGold(rewardmoney);
    // Only the amount to animate. The save already holds the new total, so stopping the count-up
    // loses no gold.
    addmoney = rewardmoney;
    if (game.GetGameState() == GAMESTATE::WorldMap) WorldMapUI::Instance().GoldRefresh();
    confetti->Play();
    AddMyGold();
}

void ShopPop::AddMyGold() {
    // Stops a count-up still under way before a new one starts, so that two routines don't write
    // to the same label.
    m_CountUp.Stop();
    // Takes the pending amount and clears it in one step, so a second call can't count the same
    // gold again.
    m_CountUp = StartRoutine(Co_CountUpGold(m_nowgold, std::exchange(addmoney, 0), kGoldSize));
}

void ShopPop::BuyAdsFreeClick() {
    adsfree->BuyCoinClick();
    AD_Free::Buy(*this, [this] {
        // Reads the saved ads-free flag rather than assuming success, so the cover appears only if
        // the flag has been set by then.
        RestoreSetting();
        confetti->Play();
    });
}

void ShopPop::freecoinclick() {
    if (!TimeManager::Instance().freecoinchk) RequestVideo();
}

void ShopPop::PayFreeReward(const FreeReward& reward) {
    if (reward.type == FreeReward::kGold) GoldSetting(reward.reward);
    // The reward's kind counts from 1 but boosters count from 0, so kind 1 grants booster number
    // 0. A reward of neither type pays nothing.
    if (reward.type == FreeReward::kBooster) Boosters::Grant(Boosters::FromNumber(reward.kind - 1), 1);
}

void ShopPop::ExitClick() {
    // Outside a match the shop just slides away. During one, closing it must also resume the game
    // and bring back the banner.
    if (GameManager::Instance().GetGameState() != GAMESTATE::ThreeMatch) return ParentPop().MoveToBottom();
    ParentPop().ComeBackGame();
    BannerAd::Show();
}

}  // namespace snackvolt
