#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

/// What a particle system emits. Lengths are design units, and each particle draws its own value from a
/// Spread.
struct ParticleSettings {
    struct Spread {
        Spread(float only) : min(only), max(only) {}
        Spread(float least, float most) : min(least), max(most) {}
        float min, max;
    };

    std::vector<Sprite> sheet;  ///< The frames that particles choose from.
    int count = 10;             ///< Particles in each play, or in each round of a loop.
    float duration = 0;         ///< They are born evenly over this time; 0 is one burst.
    bool loop = false;
    bool playOnEnable = false;
    Spread lifetime = 0.5f;

    Vec2 area{};           ///< They are born anywhere in a box of this size,
    Spread radius = 0;     ///< and this far along their direction.
    Spread angle{0, 360};  ///< Their direction, in degrees anticlockwise from the right.
    Spread speed = 0;      ///< A second.
    float drag = 0;        ///< Speed falls by a factor e in 1 / drag seconds.
    Vec2 gravity{};        ///< A second, each second.

    Spread size = 20;             ///< The width; the height follows the frame's shape.
    float endScale = 1;           ///< The size at death, as a share of the size at birth. It eases out.
    Spread rotation = 0;          ///< Degrees.
    Spread spin = 0;              ///< Degrees a second.
    bool alongDirection = false;  ///< Turns the frame's right side the way the particle is moving.

    float fadeIn = 0;           ///< The share of its life in which a particle fades in,
    float fadeOut = 0.4f;       ///< and out.
    std::vector<Color> colors;  ///< Each takes one of these, if any, on top of the system's colour.
    Blend blend = Blend::Normal;
};

/// Draws particles that move with its object. Each is a function of its age and a seed, so nothing is
/// simulated between frames. Graphic::color tints them all. Disabling the system stops it.
class ParticleSystem final : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings emitted);

    ParticleSettings settings;

    /// Each particle shows the frame at a point between the two, as shares of the sheet's length, from
    /// `from` up to but not including `to`; equal values name one frame. At first it is the whole sheet.
    void SetFrameRange(float from, float to) { m_FrameRange = {from, to}; }
    Vec2 FrameRange() const { return m_FrameRange; }

    /// Starts again, with new particles.
    void Play();
    /// Removes every particle.
    void Stop() { m_Playing = false; }
    /// Until the last particle has died.
    bool IsPlaying() const;
    /// From a play until the last particle can have died.
    float TotalSeconds() const { return settings.duration + settings.lifetime.max; }

    void Draw(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Vec2 m_FrameRange{0, 1};
    double m_StartTime = 0;
    std::uint64_t m_Seed = 0;
    bool m_Playing = false;
};

}  // namespace snackvolt
