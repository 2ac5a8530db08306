#pragma once

#include "engine/GameObject.h"
#include "screens/carport/CarPortTruck.h"

namespace snackvolt {

/// The ground that a truck takes up, on which no other can be put down.
class TruckScript final : public Component {
public:
    /// The drawing at the yard's scale, from bumper to bumper and from the snack on the roof to the wheels.
    static constexpr Vec2 kFootprint{198, 160};

    explicit TruckScript(CarPortTruck& truck, Vec2 footprint = kFootprint)
        : m_carporttruck(truck), m_Size(footprint) {}

    CarPortTruck& m_carporttruck;

    int Gettruckindex() const { return m_carporttruck.index; }
    /// Where it stands, or is on its way to.
    Rect Footprint() const {
        const Vec3 parent = Object().Parent()->Position();
        return Rect::Centred(Vec2{parent.x, parent.y} + m_carporttruck.Place(), m_Size);
    }
    bool Overlaps(const Rect& area) const { return IsLive() && Footprint().Overlaps(area); }

private:
    Vec2 m_Size;
};

}  // namespace snackvolt
