#pragma once

#include "engine/GameObject.h"
#include "screens/carport/CarPortTruck.h"

namespace snackvolt {

/// The ground that a truck takes up, on which no other can be put down.
class TruckScript final : public Component {
public:
    /// Less than the drawing, so that trucks may stand close behind each other.
    static constexpr Vec2 kFootprint{150, 80};

    explicit TruckScript(CarPortTruck& truck) : m_carporttruck(truck) {}

    CarPortTruck& m_carporttruck;

    int Gettruckindex() const { return m_carporttruck.index; }
    bool Overlaps(const Rect& area) const {
        return IsLive() && Rect::Centred(Object().Position(), kFootprint).Overlaps(area);
    }
};

}  // namespace snackvolt
