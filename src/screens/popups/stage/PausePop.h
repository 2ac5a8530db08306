#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// The pause menu. It also stands behind the popups that have no logic of their own, whose layouts leave out
/// the widgets that they don't need.
class PausePop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* resume = nullptr;
    Label* gameinfo = nullptr;  ///< The replay button's caption.
    Label* quit = nullptr;
    SpriteRenderer* effect_off = nullptr;
    SpriteRenderer* bgsound_off = nullptr;

    void Init() override;
    /// Shows how the two sound switches stand.
    void optionchk();

    void resumeClick();
    /// Plays the stage again from its start.
    void moveToGameinfo();
    void QuitClick();
    void EffectSoundSetting();
    void BGSoundSetting();
    void BackButtonClick() override { resumeClick(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

void BuildPausePop(GameObject& popup);

}  // namespace snackvolt
