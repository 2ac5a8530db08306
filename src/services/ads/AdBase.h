#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

/// Base of a component that wraps one ad network's placement.
class AdBase : public Component {
public:
    /// Where in the game the last rewarded video was offered.
    static inline GameStatic<std::string> RewardADLocation;
    static void SendRewardADAnalyticsInfo() { RewardADLocation->clear(); }

    virtual bool IsAdReady() const { return m_IsAdReady; }
    virtual void SetIsAdReady(bool ready) { m_IsAdReady = ready; }
    virtual void Init() {}
    virtual void Ad_Show([[maybe_unused]] const std::string& log) {}

private:
    bool m_IsAdReady = false;
};

}  // namespace snackvolt
