#pragma once

#include <optional>
#include <vector>

#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/DropDir.h"
#include "editor/EditorTypes.h"
#include "engine/Component.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

class DropEBoard;
class EditorManager;
class Label;
class SpriteRenderer;
struct Pointer;
struct Stage;

/// One of the editor's 81 cells. It shows the layers of its cell of the stage, turns the pointer into edits,
/// and after each edit writes its cell back into the stage (SaveCopyData). Owned by the editor's grid; the
/// stage it edits is the EditorManager's, and both last as long as the scene.
///
/// Layers, bottom to top: D (the floor or a gap), B (a stele), F (jam, wafer, cover), Un (blocks, belts,
/// cakes), the piece, Up (cages, creators) and T (markers and warps).
class EBoard final : public Component {
public:
    /// The cells that the present left-button drag has entered, in order.
    static inline SceneStatic<std::vector<EBoard*>> List_EBoard;
    /// A button is held, which started on a cell.
    static inline SceneStatic<bool> isDown;
    static inline SceneStatic<bool> isLeftDown{true};

    /// Builds the cell's images under its object, which is `side` wide.
    void Build(float side);
    void Init(int x, int y);
    /// Takes the editor's stage, and clears every layer, the piece and both numbers.
    void Reset();

    // ---- Painting ----

    void SetPanel(PanelLayer pcomp, bool save);
    /// Paints a panel as the left button does: a cake, bauble tree or stele on all of its cells.
    void SetPanel_Click(PanelLayer pcomp);
    /// Erases as the right button does with that panel chosen.
    void DeletePanel(PanelLayer pcomp);
    /// Only where every layer allows a piece.
    void SetItem(ItemLayer icomp, bool save);
    /// Puts a plain piece of a random colour back or, with Control held, leaves none.
    void DeleteItem();
    void SetEtc(EtcType type);
    void DeleteEtc(EtcType type);
    void SetDropDir(DROP_DIR direction, bool save);
    void DeleteDropDir();
    void IninDropDir(const std::vector<DROP_DIR>& directions);
    /// The cells of a stele of that SteleType anchored here, or none if it would leave the board or overlap
    /// another stele.
    std::vector<int> GetSteleBoads(int type) const;

    /// Writes the cell into the stage, and has the tally counted again.
    void SaveCopyData();

    // ---- Belts and warps ----

    /// At the end of a drag with the belt chosen: links the cells entered into one belt.
    static void ConveyerBeltSetting();
    /// Shows the belt's track and marker, closes it into a loop when its ends are neighbours, and saves.
    void ConveyerBeltUpdate(bool save);
    /// Control and the wheel number a warp; the wheel alone turns the open side of a belt's start or end.
    void Wheel(float notches);

    static bool IsArroundBoard(const EBoard& c, const EBoard& o);
    /// The side of `c` on which `o` lies.
    static ConveyerBeltDir GetArroundDir(const EBoard& c, const EBoard& o);

    /// The cell can take a floor that serves goals.
    bool CheckBoardMission() const;
    static bool CheckPossbleItem(PanelType type);
    static bool CheckPossbleTogetherMission(PanelType type);

    void ListEboard_Add();
    static void ListEboard_Clear();

    // What the cell shows. Read by the editor and its tests.
    std::optional<PanelLayer> PanelD_Comp, PanelB_Comp, PanelF_Comp, PanelUn_Comp, PanelUp_Comp, PanelT_Comp;
    std::optional<ItemLayer> Item_Comp;
    int PanelB_Value = 0;  ///< The index of the stele's anchor.
    int PanelT_Value = 0;  ///< The number of the warp's pair.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    const DropEBoard& Drops() const { return *Drop_EBoard; }
    /// The arrows show while a drop direction is chosen.
    void ShowDrops(bool show);

    int X = 0, Y = 0, INDEX = 0;
    bool MouseOver = false;

private:
    void Awake() override;

    void OnPointerDown(const Pointer& pointer);
    void OnPointerEnter(const Pointer& pointer);
    void Paint();
    void Erase();

    void ClearLayers();
    void ShowLayers();
    void ShowBelt();
    EBoard* Other(int index) const;

    EditorManager* Edit_Mgr = nullptr;
    Stage* CCS = nullptr;
    float m_Side = 80;

    SpriteRenderer *PanelD_Img = nullptr, *PanelB_Img = nullptr, *PanelF_Img = nullptr,
                   *PanelUn_Img = nullptr, *PanelUn_Img_Sub = nullptr, *Item_Img = nullptr,
                   *Item_Img_Random = nullptr, *PanelUp_Img = nullptr, *PanelT_Img = nullptr,
                   *Etc_Img = nullptr;
    Label *PanelB_Text = nullptr, *PanelT_Text = nullptr;
    DropEBoard* Drop_EBoard = nullptr;
};

}  // namespace snackvolt
