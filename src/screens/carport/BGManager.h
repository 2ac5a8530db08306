#pragma once

#include "engine/Component.h"
#include "platform/Log.h"
#include "screens/carport/CarPortManager.h"

namespace snackvolt {

/// The car port's background. A press on it sends a truck that is still in the air back to its place.
class BGManager final : public Component {
public:
    explicit BGManager(CarPortManager& yard) : m_carportManager(yard) {}

    void OnPress() {
        m_carportManager.PutCarriedTruckBack();
        Log::Debug("BG Click:::::::::::::::::");
    }

private:
    CarPortManager& m_carportManager;
};

}  // namespace snackvolt
