#pragma once

#include <array>
#include <vector>

#include "core/stage/DropDir.h"
#include "engine/Component.h"

namespace snackvolt {

class GameObject;

/// The drop-direction arrows of one editor cell, shown while a direction is chosen in the palette. Owned by
/// its cell's object.
class DropEBoard final : public Component {
public:
    /// The arrows, each beside the side that its pieces come from.
    static constexpr std::array<DROP_DIR, 5> kOrder{DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L,
                                                    DROP_DIR::List};

    /// Adds the arrows under `object`, all off.
    void Build(GameObject& object, float cellSide);

    /// The arrows that are on, in the order in which they came on, or U when none is. The first is the cell's
    /// main direction, so a cell that is written back keeps the one that it was read with.
    std::vector<DROP_DIR> DropComps() const;
    void SetDropImage(DROP_DIR direction);
    void DeleteDropImage();
    bool IsOn(DROP_DIR direction) const;

private:
    static std::size_t PositionOf(DROP_DIR direction);

    std::array<GameObject*, kOrder.size()> m_Arrows{};
    std::vector<DROP_DIR> m_On;
};

}  // namespace snackvolt
