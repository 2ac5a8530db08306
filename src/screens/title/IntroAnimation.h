#pragma once

namespace snackvolt {

class GameObject;

/// Builds the intro under `stage` and starts it: three snacks bounce onto a white screen, a bolt strikes
/// them, and the title picture comes together in the flash. It is at rest within two seconds.
void PlayIntroAnimation(GameObject& stage);

}  // namespace snackvolt
