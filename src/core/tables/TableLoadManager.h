#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class SpriteRenderer;

/// Loads the texts and the main tables for a scene that has no GameManager to do it.
class TableLoadManager final : public Component, public SceneInstance<TableLoadManager> {
public:
    static constexpr int m_MaxProcess = 10;

    /// Set by the scene, which owns it, or left out.
    SpriteRenderer* Progress_bar = nullptr;

    void Init();

private:
    void Awake() override { ShowProgress(); }
    Routine Co_Load();
    void ShowProgress();

    int m_Process = 0;
};

}  // namespace snackvolt
