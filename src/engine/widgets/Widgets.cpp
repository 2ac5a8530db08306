/*
 * Builds the common parts of a layout: the Add functions make a child of `parent`, put components
 * on it and return a reference to the main one, for the caller to adjust. GridPosition is plain
 * arithmetic that gives positions for such children.
 */
#include "engine/widgets/Widgets.h"

#include <algorithm>

#include "engine/Engine.h"

namespace snackvolt {

SpriteRenderer& AddSprite(GameObject& parent, Sprite sprite, Vec2 position, std::optional<Vec2> size) {
    return parent.AddChild(std::string{sprite.Name()}, position).Add<SpriteRenderer>(sprite, size);
}

SpriteRenderer& AddIcon(GameObject& parent, Sprite sprite, Vec2 position, float side) {
    SpriteRenderer& icon = AddSprite(parent, sprite, position, Vec2{side, side});
    icon.sizing = SpriteRenderer::Sizing::Fit;
    return icon;
}

Label& AddLabel(GameObject& parent, std::string text, const TextStyle& style, Vec2 position, Vec2 box) {
    return parent.AddChild("Label", position).Add<Label>(std::move(text), style, box);
}

Button& AddButton(GameObject& parent, std::string name, Sprite face, Vec2 position, std::optional<Vec2> size,
                  Action action) {
    GameObject& object = parent.AddChild(std::move(name), position);
    // The renderer comes first because its Size gives the button its press area, also when the
    // caller passes no size.
    return object.Add<Button>(object.Add<SpriteRenderer>(face, size).Size(), std::move(action));
}

PointerArea& AddBlocker(GameObject& parent) {
    // Large enough to cover the design area wherever its parent is moved to.
    constexpr float kMargin = 4;
    return parent.AddChild("Blocker").Add<PointerArea>(Engine::Current().GetScreen().designSize * kMargin);
}

MeshRenderer& AddShade(GameObject& parent, Color color) {
    MeshRenderer& shade = parent.AddChild("Shade").Add<MeshRenderer>();
    shade.mesh.AddRect(Engine::Current().GetScreen().DesignArea());
    shade.color = color;
    return shade;
}

// Counts in half pitches from the centre, with row 0 on top; `columns` must be above 0. For 5
// cells in 3 columns at a pitch of 100, index 4 is the second of 2 in the lower row: (1, -1) * 50
// = (50, -50).
Vec2 GridPosition(int index, int count, int columns, Vec2 pitch) {
    const int row = index / columns;
    const int rows = (count + columns - 1) / columns;
    const int inThisRow = std::min(columns, count - row * columns);
    return Vec2{2 * (index % columns) - (inThisRow - 1), (rows - 1) - 2 * row} * pitch * 0.5f;
}

}  // namespace snackvolt
