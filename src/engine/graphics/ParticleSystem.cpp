/*
 * Nothing is stored for a particle: each frame works it out again from the seed and start time
 * that Play sets. Draw finds the rounds that may still have living particles, and gives every
 * particle born so far a random stream of its own. Its rolls must come in the same order and
 * number in each frame, whatever its age, or it would jump about.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Painter.h"

namespace snackvolt {
namespace {

float Roll(Random& random, ParticleSettings::Spread spread) {
    return random.Range(spread.min, spread.max);
}

Sprite RollFrame(Random& random, const std::vector<Sprite>& sheet, Vec2 range) {
    // Shares such as 1/6 don't multiply back to whole frames exactly.
    constexpr float kSlack = 1e-3f;
    const int count = static_cast<int>(sheet.size());
    // With six frames, a range from 1/6 to 2/6 gives first 1 and end 2, which leaves frame 1
    // alone. The clamp keeps a start of 1 on the last frame.
    const int first = std::clamp(static_cast<int>(range.x * count + kSlack), 0, count - 1);
    const int end = std::min(static_cast<int>(std::ceil(range.y * count - kSlack)), count);
    return sheet[random.Range(first, end)];
}

float OpacityAt(const ParticleSettings& settings, float shareOfLife) {
    const float fadingIn = settings.fadeIn > 0 ? shareOfLife / settings.fadeIn : 1;
    const float fadingOut = settings.fadeOut > 0 ? (1 - shareOfLife) / settings.fadeOut : 1;
    // The lower fade wins, so they may overlap. With a fadeOut of 0.4, a particle at 0.8 of its
    // life is at half opacity.
    return std::min({1.0f, fadingIn, fadingOut});
}

/// Where a particle is, and which way it is turned.
Affine RollPose(Random& random, const ParticleSettings& settings, float age) {
    const Vec2 birthplace = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * settings.area;
    const float angle = Roll(random, settings.angle);
    const float radius = Roll(random, settings.radius);
    const float speed = Roll(random, settings.speed);
    float rotation = Roll(random, settings.rotation);
    rotation += Roll(random, settings.spin) * age;

    const Vec2 direction = Direction(angle);
    const float slowing = settings.drag > 0 ? std::exp(-settings.drag * age) : 1;
    // This is the distance covered while speed decays: at speed 100 and drag 2 it nears 50 and
    // never passes it. Drag doesn't slow what gravity adds.
    const float travel = speed * (settings.drag > 0 ? (1 - slowing) / settings.drag : age);
    if (settings.alongDirection) {
        const Vec2 velocity = direction * speed * slowing + settings.gravity * age;
        // A particle at rest has no heading, so it faces its birth direction.
        rotation += velocity == Vec2{} ? angle : AngleOf(velocity);
    }
    const Vec2 position = birthplace + direction * (radius + travel) + settings.gravity * (age * age / 2);
    return Affine::Of(position, rotation, {1, 1});
}

void DrawParticle(Painter& painter, const ParticleSystem& system, Random random, float age) {
    const ParticleSettings& settings = system.settings;
    const float lifetime = Roll(random, settings.lifetime);
    // Age is never negative here, so a lifetime of 0 or less also returns, before the division
    // below.
    if (age >= lifetime) return;
    const Sprite frame = RollFrame(random, settings.sheet, system.FrameRange());
    if (!frame) return;

    const float shareOfLife = age / lifetime;
    const float growth = Lerp(1.0f, settings.endScale, Eased(Ease::OutQuad, shareOfLife));
    // Dividing by the frame's width makes the roll the final width: a 40 by 80 frame at size 20 is
    // drawn 20 by 40.
    const Vec2 size = frame.Size() * (Roll(random, settings.size) * growth / frame.Size().x);
    Color color = settings.colors.empty() ? kWhite : random.Pick(settings.colors);
    color.a *= OpacityAt(settings, shareOfLife);

    Polygon shape{Rect::Centred({}, size), {0, 0}, {1, 1}, color};
    shape.Transform(RollPose(random, settings, age));
    painter.Draw(frame, shape);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings emitted) : settings(std::move(emitted)) {}

void ParticleSystem::Play() {
    m_StartTime = Time::Now();
    m_Seed = Random::Looks().Next();
    m_Playing = true;
}

bool ParticleSystem::IsPlaying() const {
    return m_Playing && (settings.loop || Time::Now() - m_StartTime + Time::kTolerance < TotalSeconds());
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::Draw(Painter& painter) const {
    if (!IsPlaying() || settings.sheet.empty() || settings.lifetime.max <= 0) return;
    // Normal here leaves Graphic::blend in charge, so either setting can make the system additive.
    if (settings.blend == Blend::Additive) painter.SetBlend(Blend::Additive);

    // A looping burst comes again when its last particle has died.
    const double period = settings.duration > 0 ? settings.duration : settings.lifetime.max;
    const double elapsed = Time::Now() - m_StartTime;
    // With a period of 1, lifetimes up to 2.5 and 4.2 seconds elapsed, rounds 1 to 4 are drawn.
    // Round 0 had its last birth before second 1, so all of it has died.
    const int lastRound = settings.loop ? static_cast<int>(elapsed / period) : 0;
    const int firstRound =
        std::max(0, lastRound - static_cast<int>(std::ceil(settings.lifetime.max / period)));

    for (int round = firstRound; round <= lastRound; ++round) {
        for (int index = 0; index < settings.count; ++index) {
            // Four particles over 2 seconds are born at 0, 0.5, 1 and 1.5 into the round.
            const double age = elapsed - round * period - settings.duration * index / settings.count;
            // Later indices are born later still, so the rest of the round can be skipped.
            if (age < 0) break;
            // The number goes on counting across rounds, so each has new particles: with a count
            // of 10, index 3 of round 2 adds 23. Changing the count during a loop reshuffles those
            // of later rounds.
            Random seeds{m_Seed + static_cast<std::uint64_t>(round) * settings.count + index};
            DrawParticle(painter, *this, Random{seeds.Next()}, static_cast<float>(age));
        }
    }
}

}  // namespace snackvolt
