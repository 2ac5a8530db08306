#pragma once

#include <memory>

#include "platform/AudioOutput.h"
#include "rewards/offers/DollarOffer.h"

namespace snackvolt::Sandreef {

/// The sounds of a chain of bubbles, each click higher than the last, and the dollar offer for popping a long
/// one. No stage has such chains, so in play no bubble is ever added.
class AudioController final : public DollarOffer {
public:
    static AudioController& AddTo(GameObject& parent, GameObject& stageBar, Balances& balances);

    int bubbleCount = 0;
    float currentPitch = 1;

    void addBubble();
    void removeBubble();
    void popBubble();
    void pitchReset();

private:
    bool MayOffer() const override;
    void PlayClick();

    std::unique_ptr<AudioSource> audSrcPitch;  ///< Made by the first click.
};

}  // namespace snackvolt::Sandreef
