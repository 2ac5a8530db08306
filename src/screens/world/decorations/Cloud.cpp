/*
 * Picks a random grouping, height and direction for the clouds at the start, then moves them by a
 * fixed step per frame until the frames run out.
 */
#include "screens/world/decorations/Cloud.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace snackvolt {
namespace {

// One pick in four shows all three clouds, and the others leave one out.
constexpr std::array<bool, 3> kGroupings[] = {
    {true, true, true}, {true, false, true}, {false, true, true}, {true, true, false}};
constexpr float kStep = 0.2f;
constexpr int kDriftFrames = 3500;
/// A cloud that drifts left starts this far to the right.
constexpr float kHeadStart = 300;
constexpr int kLeastLift = 200, kMostLift = 299;

}  // namespace

void Cloud::Awake() {
    Random& random = Random::Looks();
    const std::array<bool, 3>& shown = random.Pick(kGroupings);
    for (std::size_t index = 0; index < cloudlist.size(); ++index)
        cloudlist[index]->SetActive(shown[index]);

    const bool driftsLeft = random.CoinFlip();
    // The drift covers 3500 * 0.2 = 700 units, so it runs from 300 to -400 leftwards, or from 0 to
    // 700 rightwards, relative to the starting place.
    Object().localPosition += Vec3{driftsLeft ? kHeadStart : 0, random.Range(kLeastLift, kMostLift + 1), 0};
    movegab = driftsLeft ? -kStep : kStep;
    m_FramesLeft = kDriftFrames;
}

void Cloud::Update() {
    Object().localPosition.x += movegab;
    if (--m_FramesLeft == 0) SetUpdating(false);
}

}  // namespace snackvolt
