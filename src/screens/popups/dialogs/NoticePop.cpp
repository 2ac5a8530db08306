/*
 * Runs the shared one-button notice. Show fills in the single instance held by the popup manager
 * and then opens it, so each call replaces both the text and the action of the one before.
 */
#include "screens/popups/dialogs/NoticePop.h"

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {

void NoticePop::Show(std::string notice, Action action) {
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Get<NoticePop>(PopupType::Notice).notice_setting(std::move(notice), std::move(action));
    popups.Open(PopupType::Notice);
}

void NoticePop::notice_setting(std::string notice, Action action) {
    notice_txt->text = std::move(notice);
    // An empty action is stored too, which keeps an earlier notice's action from running for this
    // one.
    button_action = std::move(action);
}

void NoticePop::Init() {
    title_txt->text = LocalText(PopupText::kNotice);
}

void NoticePop::ButtonClick() {
    // Closing comes first, so the action can open another popup without this call closing it.
    ExitClick();
    // A copy, because the action may set up the next notice.
    if (const Action action = button_action) action();
}

void NoticePop::ExitClick() {
    ParentPop().ComeBackGame();
}

}  // namespace snackvolt
