#pragma once

#include <vector>

#include "core/CorePorts.h"
#include "core/UI_Base.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// The title screen. It shows the loading bar and never waits: when loading ends, the next stage starts.
class UI_Main final : public UI_Base, public LoadingDisplay, public SceneInstance<UI_Main> {
public:
    /// The number of loading steps that fill the bar.
    static constexpr int m_MaxProcess = 6;

    UI_Main() : UI_Base(GAMESTATE::Main) {}

    // Set by the layout. The scene owns them.
    SpriteRenderer* Progress_barbg = nullptr;  ///< The parent of the next two.
    SpriteRenderer* Progress_bar = nullptr;
    Label* Porcess_txt = nullptr;
    std::vector<GameObject*> Particle_Light;

    void StartUI() override {}
    void EndUI() override {}

    void ProgressLoading() override;
    void ProgressState() override;
    void ProgressPart(float share) override;
    void ProgressLoadingEnd() override;

    /// Builds the world map, then launches.
    void PlayClick();
    /// Starts the stage after the last one cleared.
    void launch();
    /// Goes to the screen that the button's name stands for: "Button 1" to "Button 3".
    void ButtonClick(const GameObject& button);

private:
    void ProgresstxtDisplay(float steps);

    int m_Process = 0;
    int m_ShownPercent = -1;
};

}  // namespace snackvolt
