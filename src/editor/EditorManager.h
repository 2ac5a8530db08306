#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "editor/EditorStart.h"
#include "editor/EditorTypes.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Comp;
class EBoard;
class GameObject;
class Label;
class Toggle;

/// The stage editor's scene: a grid of 81 cells that paint the stage being edited, the palette, the spawn
/// toggles, the tally and the buttons that load, save and play it. One per editor scene, which owns it.
class EditorManager final : public Component, public SceneInstance<EditorManager> {
public:
    /// The kinds of piece that the spawn toggles are for, one row of toggles each.
    enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM };
    static constexpr int kToggleRows = static_cast<int>(TOGGLE_TYPE::NUM);

    static inline const std::string DataSetKey = "SelectDataSet";
    static inline const std::string SaveStageKey = "EditingStage";
    static inline const std::string EditorToPlayKey = "EditorToPlay";

    // Set by the layout.
    GameObject* EditorField = nullptr;  ///< The parent of the cells; its origin is the middle of cell (0, 0).
    std::vector<Label*> TextInfo;       ///< The tally's lines: a kind's name,
    std::vector<Label*> TextInfoCounts;  ///< and beside it its count.
    Label* m_Status = nullptr;           ///< What the last action came to.
    Label* m_Chosen = nullptr;           ///< The palette entry that paints.
    GameObject* m_Confirm = nullptr;     ///< Asks before a new stage replaces a file.
    float CellWidth = 80;
    float CellHight = 80;
    std::array<std::vector<Toggle*>, kToggleRows> List_Toggle;  ///< Nine for each TOGGLE_TYPE.
    std::array<Toggle*, kToggleRows> AllCheckGroups{};          ///< The toggle that sets its whole row.
    Toggle* ToggleSwitch = nullptr;                             ///< On for the columns, "X".
    Label* ToggleSwitchText = nullptr;
    EditorStart m_Start;

    std::vector<EBoard*> m_ListEBoard;  ///< At x + 9 * y.
    Stage CSD;                          ///< The stage being edited. Every change goes into it at once.
    int m_Set = 0;
    int m_Stage = 1;
    bool isControl = false;  ///< Control is held.
    bool ToggleOn = true;    ///< The toggles show the columns' arrays, not the rows'.
    std::map<ItemType, int> Dic_TextInfo_Item;
    std::map<PanelType, int> Dic_TextInfo_Panel;

    /// The cell template: builds one cell under the editor field.
    EBoard& AddCell(int x, int y);
    void CreateCells();
    /// Opens the stage from the set folder, else from the game's resources, else as a new stage. A stage
    /// that the game would refuse opens all the same.
    void LoadStage();
    /// Writes the stage to its set folder. Says on screen whether that worked.
    bool SaveStage();
    /// Asks, and then replaces the stage's file with an empty stage and shows that.
    void NewStage();
    /// Writes a new stage over the file without asking.
    void ConfirmNewStage();
    /// Saves, and plays the stage if the game would accept it; otherwise shows why not.
    void PlayGame();

    Comp* SelectComp() const { return m_SelectComp; }
    void SetSelectComp(Comp* comp);
    /// Null outside 0 to 80.
    EBoard* GetEBoard(int index) const;
    /// Where a cell's middle is, in the design area.
    Vec2 CellPoint(int index) const;

    void ToggleBoxSave();
    void ToggleBoxLoad();
    void clickAllCheckToggle(int idxType);
    void TextInfoUpdate();
    void SetTextInfo(std::map<ItemType, int>& tally, ItemType type, int count);
    void SetTextInfo(std::map<PanelType, int>& tally, PanelType type, int count);
    void DrawTextInfo();

    /// Shows a line under the title: what an action came to, or why it failed.
    void Say(const std::string& text, bool isError = false);
    void SelectDataSet() {}
    void YellowPoint() {}
    void Destory_Scene();

    /// An empty stage: floors everywhere, plain pieces of random colours, all six colours and no goals.
    static Stage NewStageRecord();

private:
    void ShowRecord();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Comp* m_SelectComp = nullptr;
};

}  // namespace snackvolt
