/*
 * Switches watched objects on and off by whether their span of heights meets the camera's, one
 * kViewUnit either way. It looks again only when the camera has moved or something new is watched.
 */
#include "screens/world/ViewCuller.h"

#include "core/GameManager.h"
#include "engine/Screen.h"
#include "engine/graphics/Camera.h"

namespace snackvolt {

void ViewCuller::Watch(GameObject& object, float bottom, float top, Builder build) {
    const float y = object.Position().y;
    m_Entries.push_back({object, y + bottom, y + top, std::move(build)});
    m_CulledAtY.reset();
}

void ViewCuller::Animate() {
    const float viewY = m_Camera.Object().localPosition.y;
    // Behind the title nobody sees the map, and building it would only slow the launch.
    if (m_CulledAtY == viewY || GameManager::Instance().GetGameState() == GAMESTATE::Main) return;

    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.object; });
    // The loop goes by index and reads the size anew, because a builder may call Watch, which can
    // move the entries. Those it adds are handled in the same pass.
    for (std::size_t index = 0; index < m_Entries.size(); ++index) {
        Entry& entry = m_Entries[index];
        GameObject& object = *entry.object;
        const bool isInView = entry.bottom < viewY + kViewUnit && entry.top > viewY - kViewUnit;
        if (isInView && entry.build) std::exchange(entry.build, {})(object);
        object.SetActive(isInView);
    }
    m_CulledAtY = viewY;
}

}  // namespace snackvolt
