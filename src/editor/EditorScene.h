#pragma once

#include "editor/EditorStart.h"
#include "engine/Engine.h"

namespace snackvolt {

/// The editor's scene, under the name by which the stage screen leads back to it.
inline constexpr const char* kEditorScene = "EditorMode";
/// A desktop window's shape, with room for the palette beside the grid.
inline constexpr Vec2 kEditorSize{1600, 960};

/// Registers the editor's scene, and keeps what it edits for the rest of the run. From now on the game reads
/// a stage of the set folder before the game's own.
void RegisterEditor(Engine& engine, const EditorStart& start);
/// What RegisterEditor kept; nothing is being edited when its gameScene is empty.
const EditorStart& EditorSession();

void BuildEditorScene(GameObject& root);
/// Builds the game's scene with `game` for a stage played from the editor: that stage starts once the game
/// has loaded, without the title or the map, and a button leads back to the editor.
void BuildPlayFromEditor(GameObject& root, const Engine::SceneBuilder& game);

}  // namespace snackvolt
