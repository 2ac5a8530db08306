// Opening, saving, replacing and playing the stage.

#include <algorithm>

#include <fmt/core.h>

#include "core/DataManager.h"
#include "core/stage/QFileMgr.h"
#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Devices.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

bool HasGameStage(int stage) {
    return Engine::Current().GetDevices().resources->Exists(DataManager::StageResource(stage));
}

}  // namespace

// DropDirs is left as Stage makes it, because ShowRecord brings it to one entry per cell before
// any cell reads it.
Stage EditorManager::NewStageRecord() {
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{.paneltype = PanelType::Default_Full, .defence = -1}};
    stage.items.fill(ItemType::Normal);
    stage.colors.fill(ColorType::Rnd);
    for (Stage::SpawnLine* line : {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
                                   &stage.DonutSpawnLine, &stage.TimeBombSpawnLine})
        line->fill(true);
    stage.appearColor.fill(true);
    stage.missionInfo.clear();
    return stage;
}

// The set folder holds what was saved last, so it comes before the game's own stage.
void EditorManager::LoadStage() {
    const std::string path = DataManager::StagePath(m_Stage, m_Set);
    try {
        // The first source that exists decides. A file in the set folder that fails to load
        // doesn't fall back to the game's resource: the error goes to the catch below.
        if (QFileMgr::File_Exist(path)) {
            CSD = DataManager::LoadFromFile<Stage>(path);
            Say("Opened " + path);
        } else if (HasGameStage(m_Stage)) {
            CSD = DataManager::LoadFromResource<Stage>(DataManager::StageResource(m_Stage));
            Say("Opened the game's stage. Save writes it to " + path);
        } else {
            CSD = NewStageRecord();
            Say("A new stage, without moves or goals until its file has them. Save writes it to " + path);
        }
    } catch (const DataError& error) {
        // ShowRecord runs after success and failure alike, so CSD must hold a whole stage here
        // too. Nothing is written on this path; the file that failed to load stays as it is until
        // a later save.
        CSD = NewStageRecord();
        Say(fmt::format("{}. Showing a new stage instead", error.what()), /*isError=*/true);
    }
    ShowRecord();
}

// Copies CSD onto the cells, then onto the toggles and the tally. The cells, DropDirs, panels,
// items and colors share one index, x + 9 * y. Panels and pieces are set with save off, since the
// record is the source here and must not be rewritten while it is being read.
void EditorManager::ShowRecord() {
    for (EBoard* cell : m_ListEBoard)
        cell->Reset();
    // Afterwards each cell has an entry: an empty list becomes all upward, one that is two short
    // gains two upward entries, and one that is too long is cut.
    if (CSD.DropDirs.empty()) CSD.DropDirs.assign(Stage::kCellCount, {DROP_DIR::U});
    CSD.DropDirs.resize(Stage::kCellCount, {DROP_DIR::U});

    for (int index = 0; index < std::ssize(m_ListEBoard); ++index) {
        EBoard& cell = *m_ListEBoard[index];
        cell.IninDropDir(CSD.DropDirs[index]);
        for (const PanelData& layer : CSD.panels[index].listinfo) {
            // SetPanel receives only the type and the defence, so what these layers store besides
            // goes straight into the cell's own fields.
            switch (layer.paneltype) {
                case PanelType::Warp_In:
                case PanelType::Warp_Out: cell.PanelT_Value = layer.value; break;
                case PanelType::Stele: cell.PanelB_Value = layer.value; break;
                case PanelType::ConveyerBelt:
                    // Caught for each layer, so that one unreadable belt doesn't keep the rest of
                    // the stage off the screen.
                    try {
                        cell.m_ConveyerBeltInfo = DataManager::Deserialize<ConveyerBeltInfo>(layer.addData);
                    } catch (const DataError&) {
                        cell.m_ConveyerBeltInfo =
                            {};  // The game's reader says what is wrong with it at Play.
                    }
                    break;
                default: break;
            }
            cell.SetPanel({layer.paneltype, layer.defence}, /*save=*/false);
        }
        cell.Item_Comp.reset();
        cell.SetItem({CSD.items[index], CSD.colors[index]}, /*save=*/false);
        if (std::ranges::find(CSD.focus, index) != CSD.focus.end()) cell.SetEtc(EtcType::Focus);
    }
    ToggleBoxLoad();
    TextInfoUpdate();
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    // One direction other than U in any cell is enough to turn this on. A cell with an empty list
    // doesn't count.
    CSD.isUseGravity = std::ranges::any_of(CSD.DropDirs, [](const std::vector<DROP_DIR>& directions) {
        return std::ranges::any_of(directions, [](DROP_DIR direction) { return direction != DROP_DIR::U; });
    });
    if (!CSD.isUseGravity) {
        for (std::vector<DROP_DIR>& directions : CSD.DropDirs)
            std::ranges::fill(directions, DROP_DIR::U);
        // Without gravity of its own a stage stores no rows, which reads as every row.
        for (Stage::SpawnLine* line :
             {&CSD.defaultSpawnLineY, &CSD.foodSpawnLineY, &CSD.SpiralSpawnLineY, &CSD.DonutSpawnLineY,
              &CSD.TimeBombSpawnLineY, &CSD.MysterySpawnLineY, &CSD.ChameleonSpawnLineY, &CSD.KeySpawnLineY})
            line->fill(true);
        // The fill above changed only the rows' arrays, so the toggles are out of date only while
        // they show the rows.
        if (!ToggleOn) ToggleBoxLoad();
    }
    try {
        DataManager::SaveStage(m_Stage, CSD, m_Set);
    } catch (const DataError& error) {
        Say(fmt::format("Not saved: {}", error.what()), /*isError=*/true);
        return false;
    }
    Say("Saved " + DataManager::StagePath(m_Stage, m_Set));
    return true;
}

void EditorManager::NewStage() {
    if (m_Confirm != nullptr) m_Confirm->SetActive(true);
}

void EditorManager::ConfirmNewStage() {
    if (m_Confirm != nullptr) m_Confirm->SetActive(false);
    // The file is written before CSD changes, so a failed write leaves the stage being edited, and
    // the cells, as they were.
    const Stage stage = NewStageRecord();
    try {
        DataManager::SaveStage(m_Stage, stage, m_Set);
    } catch (const DataError& error) {
        return Say(fmt::format("No new stage: {}", error.what()), /*isError=*/true);
    }
    // What is on screen would otherwise go over the new file at the next Save.
    CSD = stage;
    ShowRecord();
    Say("A new stage, saved to " + DataManager::StagePath(m_Stage, m_Set));
}

// Saving comes first because the check reads the file back, not CSD. Only whether LoadStageFile
// throws matters; its result is dropped. A stage that is refused stays saved, and the editor stays
// open on it.
void EditorManager::PlayGame() {
    if (!SaveStage()) return;
    try {
        DataManager::LoadStageFile(DataManager::StagePath(m_Stage, m_Set));
    } catch (const DataError& error) {
        return Say(fmt::format("The game can't play this stage: {}", error.what()), /*isError=*/true);
    }
    Destory_Scene();
    Engine::Current().LoadScene(m_Start.gameScene);
}

}  // namespace snackvolt
