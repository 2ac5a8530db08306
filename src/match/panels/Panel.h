#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/stage/ColorType.h"
#include "core/stage/MissionInfo.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/panels/PanelKind.h"

namespace snackvolt {

class Board;
class Panel;

using PanelList = std::vector<Panel*>;
/// Ends a hit. `counted` is false when the panel shrugged it off.
using PanelHitAction = std::function<void(bool counted, Panel* panel)>;

/// Base of everything on a cell but its piece, and itself the class of the panels that only lie there. A
/// panel is a pooled child of its cell with its drawing on a child of its own. As with a piece, a pointer to
/// it never dangles while the scene lasts, but the pool may hand it out again once it has left its cell.
class Panel : public Component {
public:
    /// Seconds from a counted hit to the goal report and, with the last layer, the removal.
    static constexpr float PanelDestoryTime = 0.25f;

    explicit Panel(const PanelKind& kind);

    /// The active panels of a type.
    static int Count(PanelType type);
    /// How far behind its cell's piece a panel lies; cages, creators and markers lie in front.
    static float DepthOf(PanelType type);

    const PanelKind& Kind;
    const PanelType m_PanelType;
    Board* m_Board = nullptr;
    SpriteRenderer* m_SpriteRender = nullptr;
    /// Layers left, or a number that means something to the kind. At 0 or less the panel takes no hits.
    int Defence = 1;
    int Value = 0;
    /// Of a ring or cracker.
    ColorType m_Color = ColorType::None;

    bool Has(PanelFlags flag) const { return Kind.Has(flag); }

    /// Once, when the object is made: adds the drawing. An override calls this first and then adds its own.
    virtual void Build();
    /// Makes a pooled panel as good as new and shows the look for `def`. It is in its place already, but not
    /// yet on the stack. An override calls this first.
    virtual void Init(Board* board, int def, int val, const std::string& addInfo);
    /// Every panel of the stage is in place: a belt's start finds its end. Called on belts only.
    virtual void Link() {}

    /// One hit, from a bursting neighbour or (null) a direct one. Calls `Complete` once; the cell then pays
    /// for a counted hit, and removes the panel if Defence was 0 at that call. The base shrugs it off.
    virtual void Brust(Board* arroundRoot, PanelHitAction Complete);
    /// The panel has spread to its cell during play.
    virtual void Create() {}
    /// Counts one hit for the goals.
    virtual void MissionApply() {}
    /// The panel does its job: a creator has spawned a piece, or food has reached an arrival.
    virtual void AddAction() {}

    /// Shows List_Sprite[def - 1], if there is one.
    virtual void SetSprite(int def);
    void SetVisible(bool visible);

protected:
    // An override of these calls the base.
    void OnEnable() override;
    void OnDisable() override;

    /// Reports one of a goal, with this panel as where its icon flies from.
    void ReportGoal(MissionType type, MissionKind kind);

    std::vector<Sprite> List_Sprite;
};

}  // namespace snackvolt
