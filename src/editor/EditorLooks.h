#pragma once

#include "core/stage/DropDir.h"
#include "editor/EditorTypes.h"
#include "engine/graphics/Sprite.h"

/// The game's own drawings for what the editor shows.
namespace snackvolt::EditorLooks {

/// The drawing of a panel with that defence: its layers, its colour or, for a stele, its whole footprint. The
/// floor of a playable cell alternates with the cell's index.
Sprite OfPanel(PanelLayer layer, int cellIndex = 0);
/// A piece of a random colour is drawn in the first colour, and wears OfRandomColour.
Sprite OfItem(ItemLayer item);
Sprite OfRandomColour();
Sprite OfDrop(DROP_DIR direction);
Sprite OfFocus();

/// How many cells across and down a drawing of OfPanel spans, for those anchored at their top-left cell.
Vec2 SpanOf(PanelLayer layer);

}  // namespace snackvolt::EditorLooks
