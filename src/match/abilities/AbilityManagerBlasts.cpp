// The abilities that burst the cells around a point: bombs, the cake and the VurevAzu.

#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

constexpr float kFlickerTime = 0.5f;
constexpr float kFuseTime = 0.3f;
/// The bomb swells over its neighbours while its fuse burns.
constexpr float kFuseScale = 1.45f;
constexpr float kFuseLift = 0.2f;
/// From a blast's first light until it bursts anything.
constexpr float kFlashTime = 0.3f;
constexpr float kBombRingInterval = 0.08f;

constexpr float kBombShake = 0.05f;
constexpr float kBonusBombShake = 0.03f;

/// From the cake's top left cell to its middle.
constexpr Vec3 kCakeMiddle{MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, 0};
/// Enough to reach every cell from any corner.
constexpr int kCakeRings = MatchDefine::MaxX - 2;
constexpr float kCakeRingInterval = 0.15f;

}  // namespace

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    Run(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    EffectManager& effects = EffectManager::Instance();
    const ColorType color = item->m_Color;
    effects.SignEffect(*item->m_SpriteRender, 1, kFlickerTime);
    GameObject& bomb = item->Object();
    bomb.localPosition.z -= kFuseLift;
    ScaleTo(bomb, Vec2{std::copysign(kFuseScale, bomb.localScale.x), kFuseScale}, kFuseTime)
        .SetEase(Ease::OutBack);
    co_await Seconds{kFuseTime};

    effects.BombEffect(board->GetBoardPos(), color);
    co_await Seconds{kFlashTime};

    complete();
    StartRoutine(Co_Shake(kBombShake));
    PlaySound("bomb");
    co_await Co_BrustRings(board, range, kBombRingInterval, ItemType::Bomb);
}

void AbilityManager::Ability_BonusBomb(Board* board) {
    Run(Co_Ability_BonusBomb(board));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board) {
    EffectManager::Instance().BonusBombEffect(board->GetBoardPos(), ColorType::None);
    co_await Seconds{kBonusFuseTime};

    StartRoutine(Co_Shake(kBonusBombShake));
    PlaySound("bomb");
    for (const SQR_DIR side : kSides) {
        if (Board* cell = board->Neighbour(side))
            cell->Brust(/*rangebrust=*/true, 0, /*sound=*/true, /*comboscore=*/false, ItemType::BonusBomb);
    }
}

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    RunFrozen(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    EffectManager::Instance().BombBigEffect(board->GetBoardPos() + kCakeMiddle);
    co_await Seconds{kFlashTime};
    if (complete) complete();

    ++m_CakeWaves;
    for (int radius = 1; radius <= kCakeRings; ++radius) {
        BoardList ring = board->GetBoardAround2X2(radius, /*onlyboundary=*/true);
        std::erase_if(ring, [](const Board* cell) { return cell->m_IsCakeBoard; });
        BrustSpreadingJam(ring, *board, ItemType::None);
        co_await Seconds{kCakeRingInterval};
    }
    --m_CakeWaves;
}

void AbilityManager::Ability_VurevAzu(Board* board, int range, Action complete) {
    RunFrozen(Co_Ability_VurevAzu(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_VurevAzu(Board* board, int range, Action complete) {
    EffectManager::Instance().SmokeEffect(board->GetBoardPos());
    StartRoutine(Co_Shake(kBombShake));
    PlaySound("bomb");

    // A mystery box would leave its outcome where the VurevAzu is to sit, so it is crushed unopened.
    const bool crushes = board->IsItemHaveNextItem();
    if (crushes) {
        complete();
    } else {
        board->Brust(/*rangebrust=*/true);
    }
    for (int radius = 1; radius <= range; ++radius)
        BrustSpreadingJam(board->GetBoardAround(radius, /*onlyboundary=*/true), *board, ItemType::None);

    if (!crushes) {
        while (board->m_ItemBrusting)
            co_await NextFrame{};
        complete();
    }

    MatchManager& match = MatchManager::Instance();
    if (match.m_StepType != StepType::Matching) match.SetStep(StepType::Matching);
}

}  // namespace snackvolt
