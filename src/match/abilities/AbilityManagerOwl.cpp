// The owl, alone and in a pair.

#include <algorithm>

#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/abilities/SwappedPair.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/PieceRef.h"
#include "match/pieces/special/GhostItem.h"

namespace snackvolt {
namespace {

constexpr float kLift = 2.5f;
constexpr float kGrownScale = 2;
constexpr float kGrowTime = 0.3f;
// Shorter than kGrowTime, so the owl is still growing when it hoots.
constexpr float kPauseBeforeHoot = 0.19f;
constexpr float kHootTime = 1.11f;

constexpr std::size_t kPreyCount = 3;
constexpr float kBeamTime = 0.5f;
constexpr float kBeamInterval = 0.1f;
constexpr float kPauseAfterBeams = 1;

// Works on a copy of the board list, so erasing and shuffling leave the board's own order alone.
// The result may hold fewer than three cells, or none.
BoardList ChoosePrey() {
    BoardList plain = MatchManager::Instance().m_ListBoard;
    std::erase_if(plain, [](const Board* cell) { return !cell->Holds(ItemType::Normal); });
    // With three or fewer plain pieces all are taken, and no random number is spent on their
    // order.
    if (plain.size() > kPreyCount) {
        Random::Rules().Shuffle(plain);
        plain.resize(kPreyCount);
    }
    return plain;
}

}  // namespace

void AbilityManager::Ability_Ghost(Board* board, Action complete) {
    RunFrozen(Co_Ability_Ghost(board, std::move(complete)));
}

void AbilityManager::Ability_GhostPair(const SwappedPair& pair) {
    // Only the leader's ability gets `complete`; the partner goes through an ordinary burst.
    pair.partner->Brust(/*rangebrust=*/false, 0, /*sound=*/true, /*comboscore=*/true);
    Ability_Ghost(pair.leader, pair.complete);
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete) {
    // The cast is unchecked, so `board` must hold an owl. The piece may vanish during the waits
    // below, hence a reference that is tested again after each of them.
    const PieceRef owl{static_cast<GhostItem&>(*board->m_Item)};
    owl->SetBrustSprite();
    MatchManager& match = MatchManager::Instance();
    if (match.FocusContainsItem<GhostItem>()) match.FocusInit();
    owl->Object().localPosition.z -= kLift;
    ScaleTo(owl->Object(), kGrownScale, kGrowTime);
    co_await Seconds{kPauseBeforeHoot};

    if (owl) {
        owl->StartSound();
        owl->Animation_play();
        EffectManager::Instance().AuraEffect(*owl->m_SpriteRender, ColorType::YELLOW);
    }
    co_await Seconds{kHootTime};

    // Chosen after the hoot, about 1.3 seconds in, so the choice reflects the board as it is then.
    const BoardList prey = ChoosePrey();
    for (Board* cell : prey) {
        if (board->m_IsJamBoard) cell->JamPanelCreate();
        PlaySound("lightning");
        // If the owl has gone, the beam starts from its cell instead.
        EffectManager::Instance().OwlEffect(owl ? owl->Object() : board->Object(), *cell, kBeamTime);
        co_await Seconds{kBeamInterval};
    }
    // Three beams start at 0, 0.1 and 0.2 seconds and the last ends at 0.7, so `complete` comes at
    // 1.3, well after them.
    co_await Seconds{kPauseAfterBeams};

    if (owl) EffectManager::Instance().SmokeEffect(owl->Object().Position());
    complete();
    // Tested once more, because `complete` may have removed the owl.
    if (owl) owl->InitSprite();
}

}  // namespace snackvolt
