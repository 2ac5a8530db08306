#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// The buttons of the world map's menu that open a popup. They wait while the map's input is locked.
class MenuManager final : public Component {
public:
    void moveToGameCenter();
    void moveToShop();
    void moveToOption();
};

}  // namespace snackvolt
