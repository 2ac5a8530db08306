#pragma once

#include <string>
#include <utility>

#include "engine/graphics/Label.h"

namespace snackvolt {

class GameObject;

namespace Kit {

/// What a label says: a row of the text table, a fixed text, or nothing until its screen writes one.
struct Caption {
    static constexpr int kNoRow = -1;

    Caption() = default;
    Caption(int textRow) : row(textRow) {}
    Caption(std::string fixed) : text(std::move(fixed)) {}
    Caption(const char* fixed) : text(fixed) {}

    int row = kNoRow;
    std::string text;
};

/// A label that shrinks to fit `box`. A row is looked up each time the label is shown, so it follows the
/// language and may be laid out before the tables have loaded.
Label& AddText(GameObject& parent, Caption caption, const TextStyle& style, Vec2 position = {},
               Vec2 box = {});

/// Looks up again every row under `root`, for a screen that stays open while the language changes.
void RefreshTexts(const GameObject& root);

}  // namespace Kit

}  // namespace snackvolt
