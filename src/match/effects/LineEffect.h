#pragma once

#include <array>
#include <vector>

#include "core/stage/ColorType.h"
#include "engine/graphics/Sprite.h"
#include "match/effects/BaseRestore.h"

namespace snackvolt {

class SpriteRenderer;

/// A line through a cell. CrossLT is the diagonal to the top left, CrossRT the one to the top right.
enum class LineType { LineX, LineY, CrossLT, CrossRT };

/// The beams and shots of the line pieces. Take one from EffectManager::GetLineEffect for each thing to show;
/// it goes back to the pool by itself. Positions are in the world, and each effect chooses its own depth.
class LineEffect final : public BaseRestore {
public:
    /// Makes `object` a line effect.
    static void Build(GameObject& object);

    void Reset(Vec3 position);
    /// A beam of colour None takes one at random.
    void LineXEffect(Vec3 position, ColorType color);
    void LineYEffect(Vec3 position, ColorType color);
    /// A bonus cross is short and quick.
    void LineCEffect(Vec3 position, ColorType color, bool bonus);
    /// The small shots that lead a beam. Either diagonal stands for both.
    void LineShotEffect(LineType line, bool bonus);

    /// The charge that a bomb builds up with a line or, with `cross`, a cross. Its shots leave after 1.1 s.
    void CombineBrust_Sprite1(Vec3 position, ColorType color, bool cross);
    /// Another charge, after which the caller must Restore the effect.
    void CombineBrust_Sprite2(Vec3 position, ColorType color, bool cross);
    /// Two big shots that fly apart along one line.
    void LineShotBigEffect(Vec3 position, ColorType color, LineType line);

private:
    using Four = std::array<SpriteRenderer*, 4>;

    void OnDisable() override;

    void StraightBeam(SpriteRenderer& beam, Vec3 position, ColorType color, LineType line);
    Sprite BeamSprite(ColorType color) const;
    void ShowCharge(Vec3 position, ColorType color, float degrees);

    std::vector<Sprite> m_ListLineSpr;
    std::vector<Sprite> m_ListLineShotSpr;
    SpriteRenderer* LineX = nullptr;
    SpriteRenderer* LineY = nullptr;
    SpriteRenderer* LineCL = nullptr;
    SpriteRenderer* LineCR = nullptr;
    Four LineShot{};
    Four LineShotBig{};

    GameObject* m_bigLineShot = nullptr;      ///< The charge.
    GameObject* m_bigShotPosition = nullptr;  ///< The holder that turns its arms.
    SpriteRenderer* m_ChargeGlow = nullptr;
    std::array<GameObject*, 4> m_Arms{};  ///< Left, right, top, bottom.
};

}  // namespace snackvolt
