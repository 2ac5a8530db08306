#pragma once

#include "screens/popups/Popup.h"

namespace snackvolt {

class Animator;

/// The chef's short celebration between the end of bonus time and the result. It ignores the back key.
class StageClearPop final : public Popup {
public:
    static constexpr const char* kClearState = "anim_clear_clip";

    Animator* stageclearcharacter = nullptr;

    void Init() override;

private:
    Routine Co_Celebrate();
};

/// Receives the events of the celebration's animation.
class StageClearCharacter final : public Component {
public:
    void ClearSound(int num);
    /// The celebration is over: on to the result, or to the special mission's progress.
    void StageClear_Pop();
};

void BuildStageClearPop(GameObject& popup);

}  // namespace snackvolt
