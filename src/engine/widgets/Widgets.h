#pragma once

#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Button.h"

// The words that layout functions are written in. Each adds one child to `parent`, in front of those before
// it.
namespace snackvolt {

SpriteRenderer& AddSprite(GameObject& parent, Sprite sprite, Vec2 position = {},
                          std::optional<Vec2> size = {});
/// A sprite as large as fits in a square, whatever its shape.
SpriteRenderer& AddIcon(GameObject& parent, Sprite sprite, Vec2 position, float side);
Label& AddLabel(GameObject& parent, std::string text, const TextStyle& style, Vec2 position = {},
                Vec2 box = {});
/// A button that shows a sprite; add its caption under its object. `name` is the operation that it calls.
Button& AddButton(GameObject& parent, std::string name, Sprite face, Vec2 position, std::optional<Vec2> size,
                  Action action);
/// An unseen area over the whole design area that keeps the pointer from what lies behind it.
PointerArea& AddBlocker(GameObject& parent);
/// A plain colour over the whole design area.
MeshRenderer& AddShade(GameObject& parent, Color color);

/// The middle of cell `index` in a grid of `count` cells that fills row by row and is centred on the origin.
/// A last row that isn't full is centred too.
Vec2 GridPosition(int index, int count, int columns, Vec2 pitch);

}  // namespace snackvolt
