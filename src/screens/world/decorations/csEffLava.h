#pragma once

#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

/// A bubbling pool. At each of its spots a swelling rises and bursts, and then the spot waits its turn.
class csEffLava final : public Component {
public:
    float minDelay = 0.2f;
    float minSize = 1, maxSize = 1;
    /// How much a burst grows as it fades.
    float bubbleScale = 1;
    float minTime = 1, maxTime = 1;
    /// The swelling and the burst of each spot.
    std::vector<GameObject*> LavaUps;
    std::vector<GameObject*> LavaBubbles;

private:
    struct Spot {
        Sequence bubbling;
        /// Fixed by the spot's first burst.
        float fadeSeconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    Routine Co_Bubble();
    void Raise(std::size_t index);

    std::vector<Spot> m_Spots;
    std::deque<std::size_t> m_Free;
};

}  // namespace snackvolt
