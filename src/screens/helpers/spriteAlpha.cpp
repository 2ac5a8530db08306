/*
 * Runs a value evenly from -1 to 1 over 0.2 seconds and clamps it to an opacity, so the object
 * stays unseen for the first 0.1 seconds and fades in during the second.
 */
#include "screens/helpers/spriteAlpha.h"

#include "engine/GameObject.h"

namespace snackvolt {

void spriteAlpha::Start() {
    constexpr float kFadeSeconds = 0.2f;
    GameObject& object = Object();
    object.opacity = 0;
    ta = ValueTo(object, -1, 1, kFadeSeconds, [&object](float alpha) { object.opacity = Clamp01(alpha); });
    ta.SetEase(Ease::Linear);
}

}  // namespace snackvolt
