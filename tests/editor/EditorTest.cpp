/*
 * Carries out the editor tests' gestures through Player's pointer and keys, looking up buttons by
 * name and cells by position, so that they take the input path of the running editor.
 */
#include "EditorTest.h"

#include "editor/Comp.h"
#include "editor/CompManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

namespace snackvolt {

Vec2 EditorTest::ButtonPoint(const std::string& name) {
    for (const auto& [area, point] : Input::Current().ReachableAreas())
        if (area->Object().name == name) return point;
    throw PlayError("No button named " + name + " can be reached");
}

// An entry out of reach is looked for by a secondary tap on its box, which opens the extension.
// The closing ASSERTs end only this helper, not the calling test.
void EditorTest::Choose(const std::string& box, const std::string& entry) {
    const std::string entryButton = "CompManager.SetShowComp#" + entry;
    const std::string boxButton = "CompManager.OnClick#" + box;
    if (!Player::CanTap(entryButton)) Player::TapAt(ButtonPoint(boxButton), PointerButton::Secondary);
    if (Player::CanTap(entryButton)) {
        Player::Tap(entryButton);
    } else {
        Player::Tap(boxButton);  // A box of one entry has no extension.
    }
    ASSERT_NE(Editor().SelectComp(), nullptr);
    ASSERT_EQ(Editor().SelectComp()->Describe(), entry);
}

// Needs at least one cell, because the press reads the first one unasked.
void EditorTest::Stroke(std::initializer_list<std::pair<int, int>> cells, PointerButton button) {
    const auto first = *cells.begin();
    Player::Press(PointOf(first.first, first.second), button);
    for (const auto& [x, y] : cells)
        Player::MoveTo(PointOf(x, y));
    Player::Release();
}

void EditorTest::Wheel(int x, int y, float notches, bool control) {
    Player::MoveTo(PointOf(x, y));
    // Control is let go again afterwards, or it would alter the gestures that follow.
    if (control) Player::HoldKey(Key::Control, true);
    Player::Scroll(PointOf(x, y), notches);
    if (control) Player::HoldKey(Key::Control, false);
}

}  // namespace snackvolt
