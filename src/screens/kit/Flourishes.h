#pragma once

#include "core/kit/Theme.h"
#include "engine/animation/AnimationClip.h"
#include "engine/graphics/ParticleSystem.h"

namespace snackvolt::Kit {

// The rays, the twinkles, a bob and a pulse only dress the screen, so their objects are `ambient`.

/// Slowly turning rays of light.
GameObject& AddRays(GameObject& parent, Vec2 position, float diameter, Color color = kSunlight);
/// A soft pool of light, for a picture to stand in.
void AddGlow(GameObject& parent, Vec2 position, float diameter);
/// Sparkles that come and go over an area for as long as they are shown.
ParticleSystem& AddTwinkles(GameObject& parent, Vec2 position, Vec2 area);
/// Little stars that fly apart each time the system is played.
ParticleSystem& AddStarBurst(GameObject& parent, Vec2 position);
/// Confetti that is thrown up each time the system is played.
ParticleSystem& AddConfetti(GameObject& parent, Vec2 position);

// Each of these gives the object an animator of its own, and starts from where the object is now.
void Bob(GameObject& object, float height = 6);
/// Not for a button, which scales itself when pressed: pulse an object that holds it.
void Pulse(GameObject& object, float growth = 0.05f);
/// Springs up from nothing, `delay` seconds after each time it is shown.
void PopIn(GameObject& object, float delay = 0);

// The ways in which a dialog comes and goes. `body` rests at its parent's origin.
AnimationClip GrowIn(GameObject& body);
AnimationClip ShrinkAway(GameObject& body);
AnimationClip DropIn(GameObject& body);
AnimationClip FallAway(GameObject& body);
AnimationClip RiseAway(GameObject& body);

}  // namespace snackvolt::Kit
