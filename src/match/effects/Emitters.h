#pragma once

#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/graphics/ParticleSystem.h"

/// The words that particle effects are written in. Sizes and reaches are design units; a cell is about 70.
/// Everything is white light unless it says otherwise, so that an effect can be tinted.
namespace snackvolt::Emitters {

/// A soft flare.
ParticleSettings Flash(float size, float seconds);
/// Stars of rays that flare up.
ParticleSettings Rays(float size, float seconds, int count = 1);
/// Rays that keep welling up, for as long as the effect is left playing.
ParticleSettings Halo(float size);
/// Shock waves that grow to `size`, one after another.
ParticleSettings Rings(float size, float seconds, int count = 1);
/// Twinkles that spread to about `reach` from the centre.
ParticleSettings Sparkles(int count, float reach, float seconds);
/// Fast streaks that fly out to about `reach`.
ParticleSettings Sparks(int count, float reach, float seconds);
/// Twinkles that are drawn in from `reach` to the centre.
ParticleSettings Gather(int count, float reach, float seconds);
/// Twinkles that keep falling from the centre for `duration`.
ParticleSettings Glitter(int count, float duration);
/// Clouds that billow out to about `reach`.
ParticleSettings Puffs(int count, float reach, float seconds);
/// Stars that are tossed up and fall.
ParticleSettings Stars(int count, float reach);
/// Solid bits that are tossed up and fall. `sheet` holds their drawings.
ParticleSettings Debris(std::vector<Sprite> sheet, int count, float size = 28);

/// Gives each particle one of these colours.
ParticleSettings Coloured(ParticleSettings emitter, std::vector<Color> colors);
/// Gives each particle one of the six piece colours.
ParticleSettings Confetti(ParticleSettings emitter);
/// Paints over what lies behind instead of adding light, so that a large effect keeps its colour.
ParticleSettings Solid(ParticleSettings emitter);
/// A sheet of two frames for each piece colour: its shard, and `second` or else its juice.
std::vector<Sprite> ShardSheet(Sprite second = {});

/// A template with a ParticleManager that plays these emitters, back to front, whatever frame it is asked
/// for.
Template Particles(std::string name, std::vector<ParticleSettings> emitters);
/// The same, where the last emitter's sheet holds a group of two frames for each frame index.
Template FramedParticles(std::string name, std::vector<ParticleSettings> emitters);

}  // namespace snackvolt::Emitters
