// The editor's scene: the grid on the left; the buttons, the palette (EditorPalette.cpp), the spawn toggles
// and the tally on the right; what the mouse does along the bottom.

#include "editor/EditorLayout.h"

#include <fmt/core.h>

#include "core/kit/Buttons.h"
#include "core/kit/Frame.h"
#include "core/stage/Stage.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "editor/EditorScene.h"
#include "engine/graphics/Layer.h"
#include "engine/input/Input.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt {

using namespace EditorLayout;

namespace {

using Kit::Tone;

// The extensions of the palette lie over the scene, and the dialog over both.
constexpr int kGroundDepth = 0;
constexpr int kExtensionDepth = 1;
constexpr int kDialogDepth = 2;

constexpr float kCell = 80;
constexpr Vec2 kBoardCentre{-405, -20};
constexpr float kTop = 438;
// The cells with a margin of 20 on each side.
constexpr float kBoardSide = Stage::kSide * kCell + 40;
/// From the middle of the board to the middle of cell (0, 0), across and up.
constexpr float kToFirstCell = (Stage::kSide - 1) / 2 * kCell;

// What is said here is done elsewhere, for instance in EBoard::Wheel and EBoard::DeleteItem, so a
// change to the controls has to be carried over.
constexpr const char* kHelp =
    "Left button: paint   Right button: erase   Hold and drag: go on over every cell   "
    "Wheel: turn the open side of a belt's start or end   Control + wheel: number a warp   "
    "Control + right button: leave no piece   Drop directions add up, so erase to replace one   "
    "Right-click a palette box for its other choices";

// By row, in the order of kColumns and kRows in EditorManager.cpp: row 1, "Food", edits
// foodSpawnLine and foodSpawnLineY. Reordering one list alone would put the ticks beside the wrong
// names.
constexpr const char* kToggleNames[] = {"Default",  "Food",    "Spiral",    "Donut",
                                        "TimeBomb", "Mystery", "Chameleon", "Key"};

// The box carries the name and the Toggle, and the tick is a child whose face the Toggle changes.
// With a side of 28 the tick is 25.2 wide and sits 2.24 right of and above the middle. It starts
// off.
Toggle& AddTick(GameObject& parent, std::string name, Vec2 position, float side) {
    GameObject& box = AddSprite(parent, "ui_checkbox", position, Vec2{side, side}).Object();
    box.name = std::move(name);
    SpriteRenderer& tick = AddSprite(box, "ui_tick", Vec2{side, side} * 0.08f, Vec2{side, side} * 0.9f);
    return box.Add<Toggle>(tick, Toggle::Faces{"ui_tick", {}}, false);
}

// One grid of ticks serves both the columns and the rows of the stage; the switch says which of
// them it shows. The ticks are only created here, and EditorManager::ToggleBoxLoad sets them from
// the stage.
void AddToggles(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{560, 350};
    constexpr float kPitch = 34;
    constexpr float kTick = 28;
    GameObject& panel = Kit::AddPanel(root, {kSize.x / 2 + 5, -225}, kSize);
    // Measured from the middle of the panel: top is 143, left is -256 and the "All" column stands
    // at -56.
    const float top = kSize.y / 2 - 32;
    const float left = -kSize.x / 2 + 24;
    const float firstColumn = left + 200;

    AddLabel(panel, "Spawns in", Kit::Aligned(Kit::Ink(20), TextAlign::Left), {left, top}, {92, 28});
    // Starts as "X" to go with the switch, which starts on. EditorManager::Update rewrites it only
    // when the switch is found to differ from ToggleOn.
    editor.ToggleSwitchText = &AddLabel(panel, "X", Kit::Outlined(26), {left + 168, top});
    AddLabel(panel, "All", Kit::Ink(20), {firstColumn, top});
    GameObject& switchObject = AddSprite(panel, "ui_switch_on", {left + 128, top}, Vec2{60, 28}).Object();
    switchObject.name = "EditorManager.ToggleSwitch";
    SpriteRenderer& switchFace = *switchObject.Find<SpriteRenderer>();
    editor.ToggleSwitch =
        &switchObject.Add<Toggle>(switchFace, Toggle::Faces{"ui_switch_on", "ui_switch_off"}, true);
    // Numbered from 1 for the reader, while the lists count from 0. The slot at firstColumn
    // belongs to "All", hence the + 1 in the position.
    for (int column = 0; column < Stage::kSide; ++column)
        AddLabel(panel, std::to_string(column + 1), Kit::Ink(20), {firstColumn + kPitch * (column + 1), top});

    for (int row = 0; row < EditorManager::kToggleRows; ++row) {
        const float y = top - kPitch * (row + 1) + 2;
        AddLabel(panel, kToggleNames[row], Kit::Aligned(Kit::Ink(22), TextAlign::Left), {left, y}, {130, 28});
        Toggle& all =
            AddTick(panel, fmt::format("EditorManager.clickAllCheckToggle#{}", row), {firstColumn, y}, kTick);
        // The new state is ignored as an argument because clickAllCheckToggle reads it from the
        // toggle in AllCheckGroups. The row is captured by value, as the loop variable is gone by
        // the time of a click.
        all.onChanged = [&editor, row](bool) { editor.clickAllCheckToggle(row); };
        editor.AllCheckGroups[row] = &all;
        // Added from left to right, so that a tick's place in List_Toggle[row] is its index in the
        // SpawnLine.
        for (int column = 0; column < Stage::kSide; ++column)
            editor.List_Toggle[row].push_back(&AddTick(panel,
                                                       fmt::format("EditorManager.Toggle#{},{}", row, column),
                                                       {firstColumn + kPitch * (column + 1), y}, kTick));
    }
}

// Creates the lines empty; EditorManager::DrawTextInfo writes them. Their number is also its
// limit, so a higher kLines lets more kinds show, as long as the panel has room: the twelfth line
// stands at -133 and the panel ends at -175.
void AddTally(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{210, 350};
    constexpr int kLines = 12;
    constexpr float kPitch = 22;
    GameObject& panel = Kit::AddPanel(root, {800 - 10 - kSize.x / 2, -225}, kSize);
    AddLabel(panel, "Tally", Kit::Ink(24), {0, kSize.y / 2 - 30});
    const float left = -kSize.x / 2 + 18;
    const float right = kSize.x / 2 - 18;
    for (int line = 0; line < kLines; ++line) {
        const float y = kSize.y / 2 - 66 - line * kPitch;
        // A name and its count share an index in the two lists. Of the 174 between left and right
        // the name takes 138 and the count 34, so they don't overlap.
        editor.TextInfo.push_back(&AddLabel(panel, {}, Kit::Aligned(Kit::Ink(19), TextAlign::Left), {left, y},
                                            {right - left - 36, kPitch}));
        editor.TextInfoCounts.push_back(
            &AddLabel(panel, {}, Kit::Aligned(Kit::Outlined(19, Kit::kCocoa, Kit::kGold), TextAlign::Right),
                      {right, y}, {34, kPitch}));
    }
}

void AddButtons(GameObject& root, EditorManager& editor) {
    constexpr Vec2 kSize{176, 72};
    struct Row {
        const char* name;
        const char* caption;
        Tone tone;
        // Null for "Save", which makes the choice below call SaveStage() from a lambda of its own.
        void (EditorManager::*operation)();
    };
    const Row kRows[] = {{"EditorManager.NewStage", "New", Tone::Red, &EditorManager::NewStage},
                         {"EditorManager.LoadStage", "Load", Tone::Orange, &EditorManager::LoadStage},
                         {"EditorManager.SaveStage", "Save", Tone::Teal, nullptr},
                         {"EditorManager.PlayGame", "Play", Tone::Green, &EditorManager::PlayGame}};
    for (int index = 0; index < 4; ++index) {
        const Row& row = kRows[index];
        // Copied so that the action can hold it by value: kRows is gone once this method returns,
        // long before a click.
        const auto operation = row.operation;
        Action action = operation != nullptr ? Action{[&editor, operation] { (editor.*operation)(); }}
                                             : Action{[&editor] { editor.SaveStage(); }};
        // With a pitch of 190 the four buttons stand at 110, 300, 490 and 680, evenly about
        // kRightCentre.
        Kit::AddTextButton(root, {row.name, std::move(action)}, row.tone, row.caption,
                           {kRightCentre + (index - 1.5f) * (kSize.x + 14), kTop}, kSize);
    }
    GameObject& status = Kit::AddCard(root, {kRightCentre, 376}, {kRightWidth, 44});
    // Say writes here and drops its messages while this is null.
    editor.m_Status = &AddLabel(status, {}, Kit::Ink(20), {}, {kRightWidth - 24, 40});
}

// The dialog is built once and its text is not written again, so m_Stage and m_Set must be filled
// in before this call. A set of 0 reads as A and 2 as C.
void AddConfirm(GameObject& root, EditorManager& editor) {
    GameObject& dialog = root.AddChild("Confirm");
    dialog.Add<Layer>(kDialogDepth);
    AddShade(dialog, Kit::kBackdrop);
    AddBlocker(dialog);
    const Kit::Frame frame = Kit::AddFrame(dialog, {600, 380}, "New stage");
    AddLabel(dialog,
             fmt::format("This writes an empty stage over stage {} of set {}.", editor.m_Stage,
                         static_cast<char>('A' + editor.m_Set)),
             Kit::Ink(30), {0, frame.inside.Centre().y + 50}, {frame.inside.Size().x, 110});
    const float y = frame.inside.min.y + 50;
    Kit::AddTextButton(dialog, SNACKVOLT_CLICK(editor, EditorManager, ConfirmNewStage), Tone::Red, "Replace",
                       {-130, y}, Kit::kSmallButtonSize);
    Kit::AddTextButton(dialog, {"EditorManager.KeepStage", [&dialog] { dialog.SetActive(false); }},
                       Tone::Teal, "Keep", {130, y}, Kit::kSmallButtonSize);
    // Hidden until asked for. "Keep" hides it again, and so does the Back key in
    // EditorManager::Update.
    dialog.SetActive(false);
    editor.m_Confirm = &dialog;
}

}  // namespace

// Builds the scene and hands the manager pointers to the widgets it works with.
// EditorManager::Start lays out the cells under EditorField by CellWidth and CellHight and then
// loads the stage, so all of this has to be in place before Start runs.
void BuildEditorScene(GameObject& root) {
    Engine::Current().GetScreen().designSize = kEditorSize;
    GameObject& scene = root.AddChild("EditorMode");
    scene.Add<Layer>(kGroundDepth);
    EditorManager& editor = scene.Add<EditorManager>();
    // The title, the dialog and the manager itself go by the set and stage taken from the session
    // here.
    editor.m_Start = EditorSession();
    editor.m_Set = editor.m_Start.set;
    editor.m_Stage = editor.m_Start.stage;
    editor.CellWidth = editor.CellHight = kCell;

    SpriteRenderer& ground = AddSprite(scene, "surround_pattern", {}, kEditorSize);
    ground.sizing = SpriteRenderer::Sizing::Tile;
    // A press that misses every cell ends a drag all the same.
    Input::Current().onPointerUp.Subscribe(editor, [](const Pointer&) {
        *EBoard::isDown = false;
        // The belt is linked from the cells in List_EBoard, so this has to come before the list is
        // cleared.
        EBoard::ConveyerBeltSetting();
        EBoard::ListEboard_Clear();
    });

    AddLabel(scene, fmt::format("Stage {} of set {}", editor.m_Stage, static_cast<char>('A' + editor.m_Set)),
             Kit::kTitle, {kBoardCentre.x, kTop}, {kBoardSide, 56});
    GameObject& board = Kit::AddWell(scene, kBoardCentre, {kBoardSide, kBoardSide});
    // Its origin is the middle of cell (0, 0), up and left of the board's middle, so a cell's
    // offset is simply its column and row times the cell size.
    editor.EditorField = &board.AddChild("EditorField", Vec2{-kToFirstCell, kToFirstCell});

    GameObject& extensions = root.AddChild("Extensions");
    extensions.Add<Layer>(kExtensionDepth);
    AddButtons(scene, editor);
    AddPalette(scene, extensions, editor);
    AddToggles(scene, editor);
    AddTally(scene, editor);
    GameObject& help = Kit::AddCard(scene, {0, -446}, {1580, 56});
    AddLabel(help, kHelp, Kit::Ink(20), {}, {1540, 50}).wrap = true;
    AddConfirm(root, editor);
}

}  // namespace snackvolt
