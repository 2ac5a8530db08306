#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

enum class LoadingType { Circle, Icon };

/// The busy indicator that covers the screen while the server is being asked. It turns while it waits, and
/// the back key puts it away.
class Loading final : public Component, public SceneInstance<Loading> {
public:
    static Loading& AddTo(GameObject& parent);

    GameObject* root = nullptr;
    bool m_isShow = false;
    GameObject* loading1 = nullptr;  ///< The circle.
    GameObject* loading2 = nullptr;  ///< The icon.

    void SetShow(bool v, LoadingType type);
    /// The player put the indicator away with the back key, and waits no longer.
    Event<> OnDismissed;

private:
    void Start() override;
};

}  // namespace snackvolt
