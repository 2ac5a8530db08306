#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// In cash mode, keeps one local notification for the next day, whose hour, title and text are the entry of
/// the remote setting "notification" for the player's day of use. One in the main scene.
class NotificationController final : public Component, public SceneInstance<NotificationController> {
public:
    static constexpr std::string_view kProductName = "Snackvolt";

    static NotificationController& AddTo(GameObject& parent);

    /// Plans tomorrow's notification, in place of any pending one. A setting that can't be read plans none.
    void setNotification();

private:
    void Start() override;
    void CountNotificationDay();
    void OnFocusGained();
    void OnFocusLost();
    void OnApplicationPause(bool paused);

    RoutineId m_Replanning;
};

}  // namespace snackvolt
