/*
 * Builds particle settings and packs them into object templates. Most effects start from one of
 * two private recipes, a sprite that swells or particles flung outwards, and then change a few
 * fields; the others are written out in full. Settings travel by value, so the functions that
 * recolour or reblend can wrap any of them. Particles and FramedParticles end the chain: they keep
 * the list, and when a template is applied they add a ParticleSystem for each entry and register
 * it with a ParticleManager on the same object.
 */
#include "match/effects/Emitters.h"

#include "engine/GameObject.h"
#include "match/effects/EffectPalette.h"
#include "match/effects/ParticleManager.h"

namespace snackvolt::Emitters {
namespace {

// Has to match the two frames that ShardSheet adds for each colour, since FramedParticles
// describes its sheet in groups of this size.
constexpr int kFramesPerGroup = 2;
// Y points up, so a negative value pulls down. Lighter effects take a share of it: Stars use a
// quarter, -287.5.
constexpr Vec2 kGravity{0, -1150};

/// One sprite that grows from `from` to `to` as it fades.
ParticleSettings Swell(Sprite sprite, float from, float to, float seconds) {
    // `endScale` is relative to the starting size, so `from` must not be zero. Flash(100, s)
    // starts at 70 and grows by 100 / 70 = 1.43.
    return {.sheet = {sprite},
            .count = 1,
            .lifetime = seconds,
            .size = from,
            .endScale = to / from,
            .rotation = {0, 360},
            .fadeOut = 0.7f,
            .blend = Blend::Additive};
}

/// Particles that leave the centre fast and have all but stopped when they die.
ParticleSettings Scatter(Sprite sprite, int count, float reach, float seconds) {
    // Ties the drag to the lifetime, so `seconds` must not be zero. Where speed decays at this
    // rate, a particle can travel speed / drag, which for the top speed is just `reach`. With a
    // reach of 72 over 0.7 s, drag is 4.3 and the top speed 309, and 309 / 4.3 = 72.
    const float drag = 3 / seconds;
    return {.sheet = {sprite},
            .count = count,
            .lifetime = {seconds * 0.65f, seconds},
            .radius = {0, reach * 0.2f},
            .speed = {reach * drag * 0.45f, reach * drag},
            .drag = drag};
}

ParticleManager& AddManager(GameObject& object, const std::vector<ParticleSettings>& emitters) {
    auto& manager = object.Add<ParticleManager>();
    // The order of the list is kept, because it decides which emitter lies behind which.
    for (const ParticleSettings& emitter : emitters)
        manager.m_ListParticle.push_back(&object.Add<ParticleSystem>(emitter));
    return manager;
}

}  // namespace

ParticleSettings Flash(float size, float seconds) {
    return Swell("fx_glow", size * 0.7f, size, seconds);
}

ParticleSettings Rays(float size, float seconds, int count) {
    ParticleSettings rays = Swell("fx_burst", size * 0.45f, size, seconds);
    rays.count = count;
    rays.spin = {-60, 60};
    return rays;
}

ParticleSettings Halo(float size) {
    constexpr float kRound = 0.75f;
    ParticleSettings halo = Swell("fx_burst", size * 0.7f, size, kRound);
    halo.count = 4;
    // A ray lives as long as one round, so rays of the last round are still fading when the loop
    // starts over, and the glow has no gap.
    halo.duration = kRound;
    halo.loop = true;
    halo.spin = {-40, 40};
    halo.fadeIn = 0.15f;
    return halo;
}

ParticleSettings Rings(float size, float seconds, int count) {
    constexpr float kInterval = 0.13f;
    ParticleSettings rings = Swell("fx_ring", size * 0.22f, size, seconds);
    rings.count = count;
    // Grows with the count so that the spacing stays 0.13 s: three rings take 0.39 s. A single
    // ring has nothing to be spaced from and gets 0.
    rings.duration = count > 1 ? kInterval * count : 0;
    return rings;
}

ParticleSettings Sparkles(int count, float reach, float seconds) {
    ParticleSettings sparkles = Scatter("fx_sparkle", count, reach, seconds);
    sparkles.size = {20 + reach * 0.05f, 32 + reach * 0.1f};
    sparkles.endScale = 0.35f;
    sparkles.spin = {-180, 180};
    sparkles.blend = Blend::Additive;
    return sparkles;
}

ParticleSettings Sparks(int count, float reach, float seconds) {
    ParticleSettings sparks = Scatter("fx_streak", count, reach, seconds);
    sparks.radius = reach * 0.2f;
    sparks.size = {reach * 0.35f, reach * 0.6f};
    sparks.endScale = 0.35f;
    sparks.alongDirection = true;
    sparks.blend = Blend::Additive;
    return sparks;
}

// The negative speed points inwards, and without drag a twinkle covers `reach` in exactly its
// lifetime: from 70 at -140 it needs 0.5 s. Emission takes 0.4 of `seconds`, so the whole effect
// lasts about 1.4 times `seconds`.
ParticleSettings Gather(int count, float reach, float seconds) {
    return {.sheet = {"fx_sparkle"},
            .count = count,
            .duration = seconds * 0.4f,
            .lifetime = seconds,
            .radius = reach,
            .speed = -reach / seconds,
            .size = {22, 38},
            .endScale = 0.6f,
            .fadeIn = 0.25f,
            .fadeOut = 0.2f,
            .blend = Blend::Additive};
}

ParticleSettings Glitter(int count, float duration) {
    return {.sheet = {"fx_sparkle"},
            .count = count,
            .duration = duration,
            .lifetime = {0.25f, 0.4f},
            .radius = {10, 30},
            .speed = {40, 110},
            .gravity = kGravity * 0.4f,
            .size = {16, 30},
            .endScale = 0.3f,
            .spin = {-200, 200},
            .blend = Blend::Additive};
}

ParticleSettings Puffs(int count, float reach, float seconds) {
    ParticleSettings puffs = Scatter("fx_puff", count, reach, seconds);
    puffs.size = {reach * 0.4f, reach * 0.65f};
    puffs.endScale = 1.3f;
    puffs.rotation = {-30, 30};
    puffs.spin = {-50, 50};
    puffs.fadeOut = 0.65f;
    return puffs;
}

ParticleSettings Stars(int count, float reach) {
    ParticleSettings stars = Scatter("fx_star", count, reach, 0.8f);
    stars.gravity = kGravity * 0.25f;
    stars.size = {16 + reach * 0.03f, 24 + reach * 0.05f};
    stars.endScale = 0.5f;
    stars.spin = {-360, 360};
    return stars;
}

// The angles span 230 degrees centred on 90, straight up, so bits also leave a little below the
// horizontal but none goes straight down.
ParticleSettings Debris(std::vector<Sprite> sheet, int count, float size) {
    return {.sheet = std::move(sheet),
            .count = count,
            .lifetime = {0.45f, 0.7f},
            .area = {30, 30},
            .angle = {-25, 205},
            .speed = {190, 420},
            .drag = 1.6f,
            .gravity = kGravity,
            .size = {size * 0.7f, size * 1.2f},
            .endScale = 0.75f,
            .rotation = {0, 360},
            .spin = {-520, 520},
            .fadeOut = 0.25f};
}

ParticleSettings Coloured(ParticleSettings emitter, std::vector<Color> colors) {
    emitter.colors = std::move(colors);
    return emitter;
}

ParticleSettings Confetti(ParticleSettings emitter) {
    return Coloured(std::move(emitter), {EffectPalette::kPiece.begin(), EffectPalette::kPiece.end()});
}

ParticleSettings Solid(ParticleSettings emitter) {
    emitter.blend = Blend::Normal;
    return emitter;
}

// Colour c owns frames 2c and 2c + 1, so colour 2 has frames 4 and 5. A `second` that is set takes
// the place of the juice for every colour.
std::vector<Sprite> ShardSheet(Sprite second) {
    const std::vector<Sprite> shards = Sprite::Numbered("fx_shard_", kColorCount);
    const std::vector<Sprite> juices = Sprite::Numbered("fx_juice_", kColorCount);
    std::vector<Sprite> sheet;
    for (int color = 0; color < kColorCount; ++color) {
        sheet.push_back(shards[color]);
        sheet.push_back(second ? second : juices[color]);
    }
    return sheet;
}

Template Particles(std::string name, std::vector<ParticleSettings> emitters) {
    return {std::move(name), [emitters = std::move(emitters)](GameObject& object) {
                AddManager(object, emitters).m_One_MatSystem = false;
            }};
}

// `emitters` must not be empty, since the last one's sheet gives the frame total. A ShardSheet of
// six colours makes that 12.
Template FramedParticles(std::string name, std::vector<ParticleSettings> emitters) {
    return {std::move(name), [emitters = std::move(emitters)](GameObject& object) {
                ParticleManager& manager = AddManager(object, emitters);
                manager.m_ImageTotalCnt = static_cast<int>(emitters.back().sheet.size());
                manager.m_ImageBundleCnt = kFramesPerGroup;
                manager.m_ImageRandom = true;
                manager.m_ImageRandomCnt = kFramesPerGroup;
            }};
}

}  // namespace snackvolt::Emitters
