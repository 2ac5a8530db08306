/*
 * Links a popup's logic to the closing animator on the same object and to the manager that closes
 * popups. The typed getters share Require, so a popup laid out with another animator fails at the
 * first request.
 */
#include "screens/popups/Popup.h"

#include "engine/GameObject.h"
#include "engine/SceneInstance.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {

namespace {

template <class T>
T& Require(const GameObject& object) {
    T* found = object.Find<T>();
    if (found == nullptr) ThrowAbsentFromScene(typeid(T));
    return *found;
}

}  // namespace

bool Popup::IsClosing() const {
    const auto* animator = Object().Find<PopupAnimator>();
    // A popup without an animator counts as not closing, so this can be asked of any popup.
    return animator != nullptr && animator->IsClosing();
}

Parent_Pop& Popup::ParentPop() const {
    return Require<Parent_Pop>(Object());
}

Child_Pop& Popup::ChildPop() const {
    return Require<Child_Pop>(Object());
}

Banner_Pop& Popup::BannerPop() const {
    return Require<Banner_Pop>(Object());
}

void Popup::CloseAtOnce() {
    Popup_Manager::Instance().Close(Object());
}

}  // namespace snackvolt
