/*
 * Runs the editor around its grid of cells: it creates them, holds the selected palette entry,
 * moves the spawn toggles to and from the stage, and writes the tally and the status line. The
 * widgets are made elsewhere and reached through pointers, several of which may be null and are
 * checked first. The toggles are the one place where order matters from frame to frame, since one
 * grid of ticks stands for two sets of arrays and ToggleOn says which.
 */
#include "editor/EditorManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/kit/Theme.h"
#include "editor/Comp.h"
#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorScene.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/widgets/Toggle.h"

namespace snackvolt {
namespace {

using Line = Stage::SpawnLine Stage::*;

/// The arrays of each TOGGLE_TYPE: the columns, then the rows.
constexpr Line kColumns[] = {&Stage::defaultSpawnLine,   &Stage::foodSpawnLine,     &Stage::SpiralSpawnLine,
                             &Stage::DonutSpawnLine,     &Stage::TimeBombSpawnLine, &Stage::MysterySpawnLine,
                             &Stage::ChameleonSpawnLine, &Stage::KeySpawnLine};
// Each entry pairs with the one at the same index in kColumns, and that index is the row of the
// toggle grid.
constexpr Line kRows[] = {&Stage::defaultSpawnLineY,   &Stage::foodSpawnLineY,     &Stage::SpiralSpawnLineY,
                          &Stage::DonutSpawnLineY,     &Stage::TimeBombSpawnLineY, &Stage::MysterySpawnLineY,
                          &Stage::ChameleonSpawnLineY, &Stage::KeySpawnLineY};

constexpr Color kErrorColour = Color::Hex(0xc0162c);

}  // namespace

// The cells come first, so that they exist when the stage is loaded.
void EditorManager::Start() {
    CreateCells();
    LoadStage();
}

void EditorManager::OnDestroy() {
    Destory_Scene();
}

void EditorManager::Update() {
    const Input& input = Input::Current();
    isControl = input.IsControlHeld();
    if (ToggleSwitch != nullptr && ToggleSwitch->IsOn() != ToggleOn) {
        // The ticks still show the old side, so they are saved while ToggleOn names it. Flipping
        // ToggleOn first would write the columns into the rows, or the other way round.
        ToggleBoxSave();
        ToggleOn = ToggleSwitch->IsOn();
        ToggleBoxLoad();
        ToggleSwitchText->text = ToggleOn ? "X" : "Y";
    }
    if (input.WasPressed(Key::Back) && m_Confirm != nullptr && m_Confirm->IsActiveSelf())
        m_Confirm->SetActive(false);
}

// ---- Cells ----

void EditorManager::CreateCells() {
    // Row by row, which makes the index of a cell y * kSide + x. GetEBoard and the index steps of
    // painting rely on this order.
    m_ListEBoard.clear();
    for (int y = 0; y < Stage::kSide; ++y)
        for (int x = 0; x < Stage::kSide; ++x)
            m_ListEBoard.push_back(&AddCell(x, y));
}

EBoard& EditorManager::AddCell(int x, int y) {
    // Rows go downwards while y grows upwards, hence the minus.
    GameObject& object =
        EditorField->AddChild(fmt::format("EBoard ({}, {})", x, y), {CellWidth * x, -CellHight * y});
    EBoard& cell = object.Add<EBoard>();
    cell.Build(CellWidth);
    cell.Init(x, y);
    return cell;
}

// Null for an index outside the board.
EBoard* EditorManager::GetEBoard(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ListEBoard.size())) return nullptr;
    return m_ListEBoard[index];
}

// The index has to be on the board, as the cell is used without a check.
Vec2 EditorManager::CellPoint(int index) const {
    const Vec3 position = GetEBoard(index)->Object().Position();
    return {position.x, position.y};
}

// Drop directions are shown only while a drop is selected. A null comp deselects and blanks the
// caption.
void EditorManager::SetSelectComp(Comp* comp) {
    m_SelectComp = comp;
    const bool showsDrops = comp != nullptr && comp->m_CompType == CompType::Drop;
    for (EBoard* cell : m_ListEBoard)
        cell->ShowDrops(showsDrops);
    if (m_Chosen != nullptr)
        m_Chosen->text = comp != nullptr ? "Painting: " + comp->Describe() : std::string{};
}

// ---- Spawn toggles ----

void EditorManager::ToggleBoxSave() {
    // Writes the ticks into the arrays that ToggleOn names, so ToggleOn has to match what is on
    // the screen.
    for (int row = 0; row < kToggleRows; ++row) {
        Stage::SpawnLine& line = CSD.*(ToggleOn ? kColumns : kRows)[row];
        for (int index = 0; index < Stage::kSide && index < std::ssize(List_Toggle[row]); ++index)
            line[index] = List_Toggle[row][index]->IsOn();
    }
}

// A stage that stored no rows reads as every row, which the stage record has already filled in.
void EditorManager::ToggleBoxLoad() {
    for (int row = 0; row < kToggleRows; ++row) {
        const Stage::SpawnLine& line = CSD.*(ToggleOn ? kColumns : kRows)[row];
        for (int index = 0; index < Stage::kSide && index < std::ssize(List_Toggle[row]); ++index)
            List_Toggle[row][index]->SetOn(line[index]);
        // "All" is on only if the whole line is: a single false turns it off.
        if (AllCheckGroups[row] != nullptr)
            AllCheckGroups[row]->SetOn(std::ranges::count(line, true) == Stage::kSide);
    }
}

// Sets the ticks alone; the stage takes them at the next ToggleBoxSave.
void EditorManager::clickAllCheckToggle(int idxType) {
    if (idxType < 0 || idxType >= kToggleRows || AllCheckGroups[idxType] == nullptr) return;
    const bool on = AllCheckGroups[idxType]->IsOn();
    for (Toggle* toggle : List_Toggle[idxType])
        toggle->SetOn(on);
}

// ---- Tally ----

void EditorManager::TextInfoUpdate() {
    // Counted afresh each time. Normal pieces are left out, and so is the floor, as PanelD_Comp
    // isn't among the layers below. A stele counts once for each cell it covers.
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
    for (const EBoard* cell : m_ListEBoard) {
        if (cell->Item_Comp && cell->Item_Comp->type != ItemType::Normal)
            SetTextInfo(Dic_TextInfo_Item, cell->Item_Comp->type, 1);
        for (const auto* layer : {&cell->PanelB_Comp, &cell->PanelF_Comp, &cell->PanelUn_Comp,
                                  &cell->PanelUp_Comp, &cell->PanelT_Comp})
            if (*layer && (*layer)->type != PanelType::Default_Full)
                SetTextInfo(Dic_TextInfo_Panel, (*layer)->type, 1);
    }
    DrawTextInfo();
}

// Looking the type up creates it at 0, so an entry that ends at 0 or less is taken out again.
void EditorManager::SetTextInfo(std::map<ItemType, int>& tally, ItemType type, int count) {
    if ((tally[type] += count) <= 0) tally.erase(type);
}

void EditorManager::SetTextInfo(std::map<PanelType, int>& tally, PanelType type, int count) {
    if ((tally[type] += count) <= 0) tally.erase(type);
}

// Pieces come before panels, each in the order of their enum.
void EditorManager::DrawTextInfo() {
    std::vector<std::pair<std::string_view, int>> lines;
    for (const auto& [type, count] : Dic_TextInfo_Item)
        lines.emplace_back(EnumUtil::NameOf(type), count);
    for (const auto& [type, count] : Dic_TextInfo_Panel)
        lines.emplace_back(EnumUtil::NameOf(type), count);

    const std::size_t shown = TextInfo.size();
    for (std::size_t index = 0; index < shown && index < TextInfoCounts.size(); ++index) {
        std::string name;
        std::string count;
        if (lines.size() > shown && index == shown - 1) {
            // With 12 labels and 15 kinds, the label at index 11 reads "and 4 more kinds" after 11
            // named ones. With exactly 12 kinds each gets its name.
            name = fmt::format("and {} more kinds", lines.size() - index);
        } else if (index < lines.size()) {
            name = lines[index].first;
            count = std::to_string(lines[index].second);
        } else if (index == 0) {
            name = "Only plain pieces";
        }
        // Labels past the last kind get empty strings, which wipes what a longer tally left there.
        TextInfo[index]->text = std::move(name);
        TextInfoCounts[index]->text = std::move(count);
    }
}

// ---- What the screen says ----

void EditorManager::Say(const std::string& text, bool isError) {
    if (m_Status == nullptr) return;
    m_Status->text = text;
    m_Status->color = isError ? kErrorColour : Kit::kInk;
}

void EditorManager::Destory_Scene() {
    CompManager::Destory_Comp();
}

}  // namespace snackvolt
