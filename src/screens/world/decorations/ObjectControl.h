#pragma once

#include <vector>

#include "engine/Component.h"

namespace snackvolt {

/// Switches objects on one after another whenever it is enabled, like a string of lights.
class ObjectControl final : public Component {
public:
    /// Null entries are skipped.
    std::vector<GameObject*> m_ListObj;

private:
    void Awake() override { HideAll(); }
    void OnEnable() override;
    void OnDisable() override;

    Routine Co_ShowInTurn();
    void HideAll();
};

}  // namespace snackvolt
