/*
 * Opens the popup that belongs to each menu button, provided that m_isTouch is set. A press while
 * it is false is dropped, not kept for later.
 */
#include "screens/world/MenuManager.h"

#include "core/GameManager.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {
namespace {

void OpenUnlessLocked(PopupType popup) {
    if (GameManager::Instance().m_isTouch) Popup_Manager::Instance().Open(popup);
}

}  // namespace

void MenuManager::moveToGameCenter() {
    OpenUnlessLocked(PopupType::GameCenter);
}

void MenuManager::moveToShop() {
    OpenUnlessLocked(PopupType::Shop);
}

void MenuManager::moveToOption() {
    OpenUnlessLocked(PopupType::Option);
}

}  // namespace snackvolt
