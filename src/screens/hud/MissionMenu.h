#pragma once

#include <vector>

#include "core/stage/MissionInfo.h"
#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// A row of large goal icons with their counts, for the goal preview.
class MissionMenu final : public Component {
public:
    /// A row of `goalCount` icons, centred on `position`. Each takes 132 x 150.
    static MissionMenu& AddTo(GameObject& parent, int goalCount, Vec2 position = {});

    struct Icon {
        SpriteRenderer* sprite;
        Label* count;
    };
    std::vector<Icon> miconlist;

    /// Shows as many of the goals as the row has room for.
    void MissionListSetting(const std::vector<MissionInfo>& list_info);
};

}  // namespace snackvolt
