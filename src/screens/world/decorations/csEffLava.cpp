/*
 * Starts a bubble at the longest-free spot, at least minDelay seconds after the one before. Raise
 * runs each bubble as one sequence, whose completion returns the spot to the queue. Enabling
 * rebuilds the queue, so disabling has to stop both the routine and the sequences.
 */
#include "screens/world/decorations/csEffLava.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace snackvolt {
namespace {

constexpr float kFirstSize = 0.1f;

}  // namespace

void csEffLava::OnEnable() {
    m_Spots.resize(LavaBubbles.size());
    m_Free.clear();
    for (std::size_t index = 0; index < m_Spots.size(); ++index) {
        m_Free.push_back(index);
        // LavaUps has to be at least as long as LavaBubbles, whose size sets the number of spots.
        LavaUps[index]->SetActive(false);
        LavaBubbles[index]->SetActive(false);
    }
    StartRoutine(Co_Bubble());
}

void csEffLava::OnDisable() {
    StopAllRoutines();
    // A bubble left running would queue its spot a second time.
    for (const Spot& spot : m_Spots)
        spot.bubbling.Kill();
}

Routine csEffLava::Co_Bubble() {
    for (;;) {
        while (m_Free.empty())
            co_await NextFrame{};
        Raise(m_Free.front());
        m_Free.pop_front();
        co_await Seconds{minDelay};
    }
}

void csEffLava::Raise(std::size_t index) {
    const float seconds = Random::Looks().Range(minTime, maxTime);
    const float size = Random::Looks().Range(minSize, maxSize);
    GameObject& swelling = *LavaUps[index];
    GameObject& burst = *LavaBubbles[index];
    Spot& spot = m_Spots[index];
    // Kept for later bubbles: a first rise of 1 second fixes 0.5, even if a later rise takes 2.
    if (spot.fadeSeconds == 0) spot.fadeSeconds = seconds / 2;

    swelling.SetScale(kFirstSize);
    swelling.SetActive(true);
    burst.SetActive(false);
    burst.SetScale(size);
    burst.opacity = 1;

    spot.bubbling = Sequence{Object()};
    // A first bubble that rises for 1 second holds its spot for 2: 1 rising, 0.5 bursting and 0.5
    // empty.
    spot.bubbling.Append(ScaleTo(swelling, size, seconds).SetEase(Ease::Linear))
        .AppendCallback([&swelling, &burst] {
            swelling.SetActive(false);
            burst.SetActive(true);
        })
        .Append(ScaleTo(burst, size * bubbleScale, seconds / 2))
        .Join(FadeTo(burst, 0, spot.fadeSeconds))
        .AppendInterval(seconds / 2)
        .OnComplete([this, index] { m_Free.push_back(index); });
}

}  // namespace snackvolt
