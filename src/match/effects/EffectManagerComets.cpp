/*
 * Sends pooled comets to pieces and runs the rest of the effect when they arrive. RainbowEffect
 * and OwlEffect both go through LaunchComet, and differ in what their callbacks keep during the
 * flight and do at its end.
 */
#include "core/ObjectPool.h"
#include "engine/animation/Tween.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/effects/EffectPalette.h"
#include "match/effects/EffectTemplates.h"
#include "match/pieces/PieceRef.h"

namespace snackvolt {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.1f;

// Swells to 1.5 and back in 0.2 seconds. It ends at scale 1, whatever the scale was before.
void Pop(GameObject& piece) {
    Sequence{piece}.Append(ScaleTo(piece, kPopScale, kPopSeconds)).Append(ScaleTo(piece, 1, kPopSeconds));
}

}  // namespace

// The comet flies under the game field, since its source swells, spins and shrinks meanwhile.
void EffectManager::LaunchComet(Vec3 from, const Item& target, float time, Action arrived) {
    auto& comet = ObjectPool::Instance().GetObject<Comet>(m_Templates->PF_RainbowEffect, Object());
    const Color tint = EffectPalette::TintOf(EffectPalette::kPiece, target.m_Color);
    // The goal is read once, so the comet doesn't follow a target that moves.
    comet.Launch(from, target.Object().Position(), tint, time, std::move(arrived));
}

void EffectManager::RainbowEffect(const GameObject& source, Item& target, float time) {
    LaunchComet(source.Position(), target, time, [this, piece = PieceRef{target}] {
        // The piece can go while the comet flies, so the reference is tested before use.
        if (!piece) return;
        Pop(piece->Object());
        PounderEffect(piece->Object().Position(), piece->m_Color);
    });
}

void EffectManager::OwlEffect(const GameObject& source, Board& cell, float time) {
    // The launch below dereferences m_Item for the tint and the goal.
    if (!cell.IsItemExist()) return;
    // The callback's body doesn't use `hold`; capturing it keeps it for as long as the callback
    // exists. `cell` is captured by reference and must outlive the flight.
    LaunchComet(source.Position(), *cell.m_Item, time,
                [this, &cell, hold = MatchManager::Instance().HoldTurn()] {
                    Item& bomb = *cell.GenItem(ItemType::Bomb, ColorType::Rnd);
                    // Read before Brust, after which the bomb may be gone. As Rnd was asked for,
                    // only the bomb tells the colour.
                    const ColorType color = bomb.m_Color;
                    Pop(bomb.Object());
                    cell.Brust();
                    PounderEffect(cell.GetBoardPos(), color);
                });
}

}  // namespace snackvolt
