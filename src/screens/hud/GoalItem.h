#pragma once

#include <string_view>

#include "core/stage/MissionInfo.h"
#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// One slot of the HUD's goal bar: an icon with the count still to go, or with a tick once there is none.
class GoalItem final : public Component {
public:
    static GoalItem& AddTo(GameObject& parent);

    /// The name of a goal's icon; empty for a kind that has none.
    static std::string_view GetMissionSpriteName(MissionKind kind);
    /// What shows that icon on the goal panels, and in flight to them: mostly the icon itself, and for the
    /// blockers drawn for the dark board a version that reads on cream.
    static std::string_view GetMissionIcon(MissionKind kind);

    Vec3 m_LocalPos{};
    SpriteRenderer* m_Sprite = nullptr;
    Label* m_Label = nullptr;
    SpriteRenderer* m_Check = nullptr;
    MissionInfo m_Info;

    void SetInfo(const MissionInfo& info);
    void SetSprite(MissionKind kind);
    /// With `per` the number is a percentage, which never turns into a tick.
    void SetLabel(int num, bool per);
};

}  // namespace snackvolt
