/*
 * Shows the drop directions of one cell as arrows and remembers the order in which they came on.
 * Build makes the arrows that the other methods switch, so it comes first.
 */
#include "editor/DropEBoard.h"

#include <algorithm>

#include "editor/EditorLooks.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt {
namespace {

/// Where each arrow sits, as shares of the cell, in kOrder: beside the side that the pieces come from.
constexpr std::array<Vec2, DropEBoard::kOrder.size()> kPlaces{
    {{0, -0.28f}, {0, 0.28f}, {0.28f, 0}, {-0.28f, 0}, {0, 0}}};
// In a cell 80 wide an arrow measures 28.8, and the one for D sits 22.4 from the centre.
constexpr float kArrowShare = 0.36f;

}  // namespace

void DropEBoard::Build(GameObject& object, float cellSide) {
    for (std::size_t index = 0; index < kOrder.size(); ++index) {
        // One index serves kOrder, kPlaces and m_Arrows, so their orders must agree.
        m_Arrows[index] = &AddIcon(object, EditorLooks::OfDrop(kOrder[index]), kPlaces[index] * cellSide,
                                   cellSide * kArrowShare)
                               .Object();
        m_Arrows[index]->SetActive(false);
    }
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    return m_On.empty() ? std::vector{DROP_DIR::U} : m_On;
}

void DropEBoard::SetDropImage(DROP_DIR direction) {
    // Without this a direction set twice would appear twice in the cell's list.
    if (IsOn(direction)) return;
    m_Arrows[PositionOf(direction)]->SetActive(true);
    m_On.push_back(direction);
}

void DropEBoard::DeleteDropImage() {
    for (GameObject* arrow : m_Arrows)
        arrow->SetActive(false);
    m_On.clear();
}

bool DropEBoard::IsOn(DROP_DIR direction) const {
    return std::ranges::find(m_On, direction) != m_On.end();
}

std::size_t DropEBoard::PositionOf(DROP_DIR direction) {
    // The direction must be in kOrder, as any other gives 5, one past the last arrow.
    return std::ranges::find(kOrder, direction) - kOrder.begin();
}

}  // namespace snackvolt
