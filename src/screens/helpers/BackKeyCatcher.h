#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

/// Takes the back key for a screen that lies over the popups, for as long as its object is shown. Of several,
/// the one shown last has it. The popup manager asks before it acts on the key itself.
class BackKeyCatcher final : public Component {
public:
    /// Without an action the key is just swallowed.
    explicit BackKeyCatcher(Action onBack = {}) : m_OnBack(std::move(onBack)) {}

    /// False when no catcher is shown.
    static bool Catch();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline SceneStatic<std::vector<BackKeyCatcher*>> s_Shown;

    Action m_OnBack;
};

}  // namespace snackvolt
