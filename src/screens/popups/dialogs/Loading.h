#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "services/rest/RequestIndicator.h"

namespace snackvolt {

enum class LoadingType { Circle, Icon };

/// The busy indicator that covers the screen while the server is being asked.
class Loading final : public Component, public SceneInstance<Loading>, public RequestIndicator {
public:
    static Loading& AddTo(GameObject& parent);

    GameObject* root = nullptr;
    bool m_isShow = false;
    GameObject* loading1 = nullptr;  ///< The circle.
    GameObject* loading2 = nullptr;  ///< The icon.

    void SetShow(bool v, LoadingType type);
    void HideAfterFailure() override { SetShow(false, LoadingType::Circle); }

private:
    void Start() override;
};

}  // namespace snackvolt
