/*
 * Implements the tween functions for position, scale, rotation, opacity and color. Each goes
 * through Of, which binds a track per goal: a pointer to the live number and one to the target's
 * claim on it. When first played, the tween claims its numbers; Write then blends them towards the
 * goals, skipping a number that a later tween has claimed. So the newest tween to start wins,
 * number by number, and the older one goes on with the rest. Objects and graphics keep separate
 * claims.
 */
#include <array>
#include <initializer_list>
#include <span>

#include "engine/animation/TweenRunner.h"
#include "engine/graphics/Graphic.h"

namespace snackvolt {

/// Moves up to four numbers of an object or a graphic. The target remembers for each number which tween
/// claimed it last, and only that one writes it.
class PropertyTween final : public TweenNode {
public:
    enum Property { X, Y, Z, ScaleX, ScaleY, Rotation, Opacity };
    enum Channel { Red, Green, Blue, Alpha };
    enum class Space { Local, World };
    struct Goal {
        int number;  ///< A Property or a Channel.
        float value;
    };

    static Tween Of(GameObject& object, float seconds, std::initializer_list<Goal> goals,
                    Space space = Space::Local) {
        auto tween = TweenRunner::Make<PropertyTween>(object, seconds);
        // Indexed by Property, so both must keep the same order; the claims use the same index.
        float* const values[] = {&object.localPosition.x, &object.localPosition.y, &object.localPosition.z,
                                 &object.localScale.x,    &object.localScale.y,    &object.localRotation,
                                 &object.opacity};
        tween->Bind(goals, values, object.m_TweenClaims);
        tween->m_Space = space;
        return Tween{std::move(tween)};
    }

    static Tween Of(Graphic& graphic, float seconds, std::initializer_list<Goal> goals) {
        auto tween = TweenRunner::Make<PropertyTween>(graphic.Object(), seconds);
        float* const values[] = {&graphic.color.r, &graphic.color.g, &graphic.color.b, &graphic.color.a};
        tween->Bind(goals, values, graphic.m_TweenClaims);
        return Tween{std::move(tween)};
    }

    using TweenNode::TweenNode;

private:
    struct Track {
        float* value;
        std::uint32_t* claim;
        float from;
        float to;
    };

    void Bind(std::initializer_list<Goal> goals, std::span<float* const> values,
              std::span<std::uint32_t> claims) {
        // `m_Tracks` has room for four goals, which ColorTo fills.
        for (const Goal& goal : goals)
            m_Tracks[m_TrackCount++] = {values[goal.number], &claims[goal.number], 0, goal.value};
    }

    std::span<Track> Tracks() { return {m_Tracks.data(), m_TrackCount}; }

    void PlayPass(float time) override {
        // Claims once, at its first pass: a tween still waiting takes nothing over, and a later
        // call doesn't win back what was lost.
        if (m_Claim == 0) Claim();
        Write(time);
    }

    void ShowPass(float time) override {
        // In a sequence that runs backwards, several tweens take turns on one number.
        if (nested) Claim();
        Write(time);
    }

    void RewindPass() override {
        // Makes the next PlayPass claim again, since another tween of the sequence may have taken
        // the number meanwhile.
        if (nested) m_Claim = 0;
    }

    void Claim() {
        // Shared by every tween; the first claim is 1, so 0 can mean none yet.
        static std::uint32_t lastClaim = 0;
        m_Claim = ++lastClaim;
        for (const Track& track : Tracks())
            *track.claim = m_Claim;
    }

    void Write(float time) {
        // The tracks point at the local position, so a world move borrows it to hold the world position.
        GameObject& object = *Owner();
        // With an unscaled, unturned parent at x = 100 and local x = 20, the tracks see 120;
        // halfway to 200 they write 160, and SetPosition makes that a local 60. An axis without a
        // track keeps its world position.
        if (m_Space == Space::World) object.localPosition = object.Position();

        // Start values are read at the first write, not at creation, and kept, so later passes set
        // off from the same place.
        const bool isFirst = !std::exchange(m_HasFirstValues, true);
        // The comparison comes first so that a length of 0 gives 1 rather than a division by 0.
        const float progress = time >= m_Length ? 1 : Eased(ease, time / m_Length);
        for (Track& track : Tracks()) {
            if (isFirst) track.from = *track.value;
            // At progress 1 the goal itself is written, free of the rounding in Lerp.
            if (*track.claim == m_Claim)
                *track.value = progress == 1 ? track.to : Lerp(track.from, track.to, progress);
        }

        if (m_Space == Space::World) object.SetPosition(object.localPosition);
    }

    std::array<Track, 4> m_Tracks{};
    std::size_t m_TrackCount = 0;
    std::uint32_t m_Claim = 0;
    Space m_Space = Space::Local;
    bool m_HasFirstValues = false;
};

using enum PropertyTween::Property;
using enum PropertyTween::Channel;
using enum PropertyTween::Space;

Tween MoveTo(GameObject& object, Vec3 position, float seconds) {
    return PropertyTween::Of(object, seconds, {{X, position.x}, {Y, position.y}, {Z, position.z}}, World);
}

Tween MoveXTo(GameObject& object, float x, float seconds) {
    return PropertyTween::Of(object, seconds, {{X, x}}, World);
}

Tween MoveYTo(GameObject& object, float y, float seconds) {
    return PropertyTween::Of(object, seconds, {{Y, y}}, World);
}

Tween LocalMoveTo(GameObject& object, Vec3 position, float seconds) {
    return PropertyTween::Of(object, seconds, {{X, position.x}, {Y, position.y}, {Z, position.z}});
}

Tween LocalMoveXYTo(GameObject& object, Vec2 position, float seconds) {
    return PropertyTween::Of(object, seconds, {{X, position.x}, {Y, position.y}});
}

Tween LocalMoveXTo(GameObject& object, float x, float seconds) {
    return PropertyTween::Of(object, seconds, {{X, x}});
}

Tween LocalMoveYTo(GameObject& object, float y, float seconds) {
    return PropertyTween::Of(object, seconds, {{Y, y}});
}

Tween ScaleTo(GameObject& object, float scale, float seconds) {
    return ScaleTo(object, {scale, scale}, seconds);
}

Tween ScaleTo(GameObject& object, Vec2 scale, float seconds) {
    return PropertyTween::Of(object, seconds, {{ScaleX, scale.x}, {ScaleY, scale.y}});
}

Tween ScaleXTo(GameObject& object, float x, float seconds) {
    return PropertyTween::Of(object, seconds, {{ScaleX, x}});
}

Tween ScaleYTo(GameObject& object, float y, float seconds) {
    return PropertyTween::Of(object, seconds, {{ScaleY, y}});
}

Tween RotateTo(GameObject& object, float degrees, float seconds) {
    // Blends plain degrees, so from 350 to 10 it turns back through 340 degrees, not on through
    // 20.
    return PropertyTween::Of(object, seconds, {{Rotation, degrees}});
}

Tween FadeTo(GameObject& object, float opacity, float seconds) {
    return PropertyTween::Of(object, seconds, {{Opacity, opacity}});
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return PropertyTween::Of(graphic, seconds, {{Alpha, alpha}});
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
    // Claims alpha too, so it and FadeTo on the same graphic displace each other.
    return PropertyTween::Of(graphic, seconds,
                             {{Red, color.r}, {Green, color.g}, {Blue, color.b}, {Alpha, color.a}});
}

}  // namespace snackvolt
