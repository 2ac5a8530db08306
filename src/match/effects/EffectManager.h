#pragma once

#include <memory>

#include "core/stage/ColorType.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Board;
class Item;
class LineEffect;
class ParticleManager;
class SpriteRenderer;
struct Template;
namespace Emitters {
struct EffectTemplates;
}

/// Plays the stage's visual effects. It sits on the game field, under which the effects play; each comes from
/// the ObjectPool and goes back by itself. Positions are in the world, and a `frame` picks a variant of
/// debris.
class EffectManager final : public Component, public SceneInstance<EffectManager> {
public:
    EffectManager();
    ~EffectManager() override;

    /// The tint that stands for a piece colour; white for None.
    static Color GetColor(ColorType color);

    // ---- Pieces ----

    void SwitchEffect(Vec3 position);
    /// Powder and shards.
    void BrustEffect(Vec3 position, ColorType color);
    void BrustEffect_NormalPiece(Vec3 position, ColorType color);
    /// Powder alone.
    void PounderEffect(Vec3 position, ColorType color);
    void BrustEffet_NotPiece(Vec3 position, ColorType color) { PounderEffect(position, color); }
    /// Shards alone.
    void PieceEffect(Vec3 position, ColorType color);
    /// On a piece that a special piece bursts.
    void LineBombEffect(Vec3 position, ColorType color);
    void ItemChangeEffect(Vec3 position);
    void BlockEffect(Vec3 position);
    void SpiralEffect(Vec3 position);
    void DonutEffect(Vec3 position);
    void TimeBombEffect(Vec3 position, ColorType color);
    void ChameleonEffect(Vec3 position);
    void BigBrustEffect(Vec3 position);

    // ---- Abilities and boosters ----

    void BombEffect(Vec3 position, ColorType color);
    void BonusBombEffect(Vec3 position, ColorType color);
    void BombBigEffect(Vec3 position);
    void RainbowX2Effect(Vec3 position);
    void BigShotEffect(Vec3 position);
    void CashItemEffect(Vec3 position);
    void HammerEffect(Vec3 position);
    void SmokeEffect(Vec3 position);
    /// The caller starts it at once.
    LineEffect& GetLineEffect();
    /// Makes the sprite flicker with light for `time` seconds.
    void SignEffect(SpriteRenderer& sprite, float brightness, float time);
    /// Glitter that rides on `parent`.
    void ButterflyEffect(GameObject& parent, ColorType color);
    /// Light from behind a piece that is putting on a show, until it bursts or goes.
    void AuraEffect(const SpriteRenderer& piece, ColorType color);
    /// A rainbow is used up.
    void RainbowPopEffect(Vec3 position);
    /// A comet that flies from `source` in `time` seconds, and makes the piece pop.
    void RainbowEffect(const GameObject& source, Item& target, float time);
    /// A comet that turns the cell's piece into a bomb and sets it off. It holds the turn meanwhile.
    void OwlEffect(const GameObject& source, Board& cell, float time);

    // ---- Panels ----

    void WaferEffect(Vec3 position, int frame);
    void WaferEffect2(Vec3 position, int frame);
    void BreadEffect(Vec3 position, int frame);
    void BreadEffect2(Vec3 position, int frame);
    void LollyCageEffect(Vec3 position, int frame);
    void LollyCageEffect2(Vec3 position, int frame);
    void IceCageEffect(Vec3 position, int frame);
    void IceCreamEffect(Vec3 position, int frame);
    void CakeEffect(Vec3 position, int frame);
    void CrackerEffect(Vec3 position, int frame);
    void BottleEffect(Vec3 position, int frame);
    void BottleEffect2(Vec3 position, int frame);
    void BottleEffect3(Vec3 position, int frame);
    void SteleHideEffect(Vec3 position, int frame);
    void JamEffect(Vec3 position);
    void MagicColorEffect(Vec3 position);
    void S_TreeEffect(Vec3 position);
    void BaubleTreeEffect(Vec3 position);
    /// Glitter for the caller to put on a flying key. It lasts as long as the flight, and leaves by itself.
    ParticleManager& BottleShine(Vec3 position, ColorType color);

private:
    void Start() override;

    ParticleManager& Play(const Template& effect, Vec3 position, int frame = 0);
    ParticleManager& Play(const Template& effect, Vec3 position, Color tint);
    void LaunchComet(Vec3 from, const Item& target, float time, Action arrived);

    std::unique_ptr<const Emitters::EffectTemplates> m_Templates;
};

}  // namespace snackvolt
