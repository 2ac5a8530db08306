#pragma once

#include <string>

#include "core/stage/DropDir.h"
#include "editor/EditorTypes.h"
#include "engine/Component.h"

namespace snackvolt {

class SpriteRenderer;

/// One entry of the editor's palette: something that the left button paints and the right one erases. It
/// lives on its own object in its group's extension, for as long as the editor's scene.
class Comp : public Component {
public:
    explicit Comp(CompType type) : m_CompType(type) {}

    const CompType m_CompType;
    /// What the entry looks like. The group's box copies it when the entry is chosen.
    SpriteRenderer* m_Image = nullptr;

    /// Takes the object's own image when none is set.
    void Init();
    /// The entry as the status line names it, such as "Bread_Block, 3 layers".
    virtual std::string Describe() const = 0;
};

class ItemComp final : public Comp {
public:
    explicit ItemComp(ItemLayer item)
        : Comp(CompType::Item), m_ItemType(item.type), m_ColorType(item.color) {}

    ItemType m_ItemType;
    ColorType m_ColorType;

    ItemLayer Layer() const { return {m_ItemType, m_ColorType}; }
    std::string Describe() const override;
};

class PanelComp final : public Comp {
public:
    PanelComp(PanelType type, PanelSort sort, int defence)
        : Comp(CompType::Panel), m_PanelType(type), m_PanelSort(sort), Defence(defence) {}

    PanelType m_PanelType;
    PanelSort m_PanelSort;
    /// Written into the stage as the panel's defence.
    int Defence;
    int Value = 0;  ///< Not used.

    PanelLayer Layer() const { return {m_PanelType, Defence}; }
    std::string Describe() const override;
};

class EtcComp final : public Comp {
public:
    explicit EtcComp(EtcType type) : Comp(CompType::Etc), m_EtcType(type) {}

    EtcType m_EtcType;

    std::string Describe() const override;
};

class DropComp final : public Comp {
public:
    explicit DropComp(DROP_DIR direction) : Comp(CompType::Drop), m_DropDir(direction) {}

    DROP_DIR m_DropDir;

    std::string Describe() const override;
};

}  // namespace snackvolt
