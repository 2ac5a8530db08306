#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/Template.h"
#include "match/panels/PanelKind.h"

namespace snackvolt {

/// The panel factory.
class PanelManager final : public Component, public SceneInstance<PanelManager> {
public:
    PanelManager();

    /// An active panel under `parentBoard`, still to be given its Init. Null for an unknown type.
    Panel* CreatePanel(PanelType type, GameObject& parentBoard);
    /// The flags and looks of a type; needs no scene. Null for an unknown type.
    static const PanelKind* GetPanelInfo(PanelType type) { return PanelKind::Find(type); }

private:
    /// One for each row of PanelKind::All.
    std::vector<Template> List_Panel;
};

}  // namespace snackvolt
