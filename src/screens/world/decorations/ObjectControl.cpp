/*
 * Lights the list front to back with a pause after each object, and clears it back to front in one
 * go.
 */
#include "screens/world/decorations/ObjectControl.h"

#include "engine/GameObject.h"

namespace snackvolt {
namespace {

constexpr float kInterval = 0.1f;

}  // namespace

void ObjectControl::OnEnable() {
    StartRoutine(Co_ShowInTurn());
}

void ObjectControl::OnDisable() {
    // Stopping comes first, so the routine cannot switch an object on after HideAll.
    StopAllRoutines();
    HideAll();
}

Routine ObjectControl::Co_ShowInTurn() {
    for (GameObject* object : m_ListObj) {
        if (object == nullptr) continue;
        object->SetActive(true);
        co_await Seconds{kInterval};
    }
}

void ObjectControl::HideAll() {
    for (auto object = m_ListObj.rbegin(); object != m_ListObj.rend(); ++object) {
        if (*object != nullptr) (*object)->SetActive(false);
    }
}

}  // namespace snackvolt
