#pragma once

#include <string>
#include <vector>

#include "core/stage/DropDir.h"
#include "editor/EditorTypes.h"
#include "engine/Component.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

class Comp;
class DropComp;
class EtcComp;
class GameObject;
class ItemComp;
class Label;
class PanelComp;
class SpriteRenderer;

/// One box of the palette. It shows its chosen entry; a left click paints with that, and a right click opens
/// its extension, where the others are. The entries are components on objects under the extension. Owned by
/// the editor's scene, like the lists of every entry, which all boxes share.
class CompManager final : public Component {
public:
    static inline SceneStatic<std::vector<ItemComp*>> m_ListItemComp;
    static inline SceneStatic<std::vector<PanelComp*>> m_ListPanelComp;
    static inline SceneStatic<std::vector<EtcComp*>> m_ListEtcComp;
    static inline SceneStatic<std::vector<DropComp*>> m_ListDropComp;

    /// The box's name, which its button goes by.
    std::string m_Name;
    GameObject* m_Extension = nullptr;
    /// The ground of the box, lit while it paints.
    SpriteRenderer* m_Toggle = nullptr;
    /// The chosen entry's drawing, its random-colour badge and its number.
    SpriteRenderer* m_ToggleImage = nullptr;
    SpriteRenderer* m_ToggleBadge = nullptr;
    Label* m_ToggleNumber = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

    /// Gathers the entries of the extension into the lists. Called by the layout once they are all there.
    void SetTotalComp();
    void SetFirstComp();
    void SetShowComp(Comp* comp);
    void SetSelectComp(Comp* comp);
    void SetShowExtension(bool show);
    /// A click on the box: the left button paints with its entry, the right one opens or closes the
    /// extension.
    void OnClick();

    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int defence);
    static EtcComp* GetEtcComp(EtcType type);
    static DropComp* GetDropComp(DROP_DIR direction);
    static void Destory_Comp();

private:
    static inline SceneStatic<std::vector<CompManager*>> s_Boxes;
};

}  // namespace snackvolt
