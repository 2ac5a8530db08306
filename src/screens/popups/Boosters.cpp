/*
 * Turns table numbers into boosters, looks up their texts and hands them out to the player.
 */
#include "screens/popups/Boosters.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace snackvolt::Boosters {
namespace {

// Both ranges are indexed by the booster's number: booster 1 has name 49 and description 52. Names
// end at 50, so a fourth would run into the descriptions.
constexpr int kFirstNameText = 48;
constexpr int kFirstDescriptionText = 51;

}  // namespace

CashItem FromNumber(int number) {
    return number >= 0 && number < std::ssize(kBoosters) ? kBoosters[number] : CashItem::None;
}

std::string Name(CashItem kind) {
    return kind == CashItem::None ? "" : LocalText(kFirstNameText + static_cast<int>(kind));
}

std::string Description(CashItem kind) {
    return kind == CashItem::None ? "" : LocalText(kFirstDescriptionText + static_cast<int>(kind));
}

void Grant(CashItem kind, int count) {
    if (kind == CashItem::None) return;
    GameManager& game = GameManager::Instance();
    // The count is stored first, because CashItemUpdate is told only which booster changed.
    game.m_GameData.AddItem(kind, count);
    if (game.GetGameState() == GAMESTATE::ThreeMatch)
        UI_ThreeMatch::Instance().CashItemUpdate(static_cast<int>(kind));
}

}  // namespace snackvolt::Boosters
