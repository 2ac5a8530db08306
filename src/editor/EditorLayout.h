#pragma once

namespace snackvolt {

class EditorManager;
class GameObject;

/// What the files that lay out the editor's scene share.
namespace EditorLayout {

/// The right-hand side of the scene, with the buttons, the palette and the panels under it.
inline constexpr float kRightCentre = 395;
inline constexpr float kRightWidth = 780;

/// Adds the palette under `root`, and the extensions of its boxes under `extensions`, which lies over the
/// rest of the scene.
void AddPalette(GameObject& root, GameObject& extensions, EditorManager& editor);

}  // namespace EditorLayout
}  // namespace snackvolt
