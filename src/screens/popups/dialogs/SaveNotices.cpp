/*
 * Turns news from the preference store into a queue of notices and shows them one by one. Update
 * collects the news, follows the notice on screen and opens the next when CanShow allows it. The
 * front of the queue is the notice being shown, and it is removed only after it was seen closing.
 */
#include "screens/popups/dialogs/SaveNotices.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/Engine.h"
#include "match/MatchManager.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/NoticePop.h"

namespace snackvolt {

std::string SaveNotices::TextOf(const SaveNews& news) {
    using enum SaveNews::Kind;
    switch (news.kind) {
        case SetAside: return LocalText(PopupText::kSaveSetAside, news.file);
        case NotSaving: return LocalText(PopupText::kSaveNotPossible);
        case DiskFull: return LocalText(PopupText::kDiskFull);
        case WriteFailed: return LocalText(PopupText::kSaveFailing);
        case SavingAgain: return LocalText(PopupText::kSavingAgain);
        case CopyKept: return LocalText(PopupText::kSaveValueReset, news.file);
    }
    // Reached only by a kind that has no case above.
    return {};
}

void SaveNotices::Update() {
    PreferenceStore& store = *Engine::Current().GetDevices().prefs;
    // Until the game has loaded, the news is left in the store and not taken, so none is lost by
    // waiting.
    if (store.HasNews() && GameManager::Instance().IsLoaded()) {
        for (const SaveNews& news : store.TakeNews())
            m_Waiting.push_back(TextOf(news));
    }
    if (m_Waiting.empty()) return;

    const Popup_Manager& popups = Popup_Manager::Instance();
    if (m_IsShowing) {
        if (popups.IsOpen(PopupType::Notice)) {
            // Closing is visible only while the popup is still open, so it is remembered across
            // frames. With A and B waiting, A's closing sets the flag; once A is gone it is
            // popped, and B can open in the same Update.
            m_WasClosed |= popups.ObjectOf(PopupType::Notice).Find<Popup>()->IsClosing();
            return;
        }
        // Gone without its closing animation: hidden by a stage that started meanwhile.
        if (m_WasClosed) m_Waiting.pop_front();
        // Without the flag the text is still at the front, so the code below shows it again when
        // the screen allows.
        m_IsShowing = m_WasClosed = false;
        if (m_Waiting.empty()) return;
    }
    if (!CanShow()) return;
    NoticePop::Show(m_Waiting.front());
    m_IsShowing = true;
}

// Over another popup, or on a screen at rest. A stage on its way clears the popups as it starts.
bool SaveNotices::CanShow() const {
    const Popup_Manager& popups = Popup_Manager::Instance();
    // There is a single notice popup, and showing a second text would overwrite one that other
    // code has opened.
    if (popups.IsOpen(PopupType::Notice)) return false;
    if (popups.Top() != PopupType::None) return true;
    switch (GameManager::Instance().GetGameState()) {
        case GAMESTATE::WorldMap:
        case GAMESTATE::CarPort: return true;
        // In a stage, a notice with no popup beneath it waits until play is under way.
        case GAMESTATE::ThreeMatch: return MatchManager::Instance().m_MatchState == MatchState::Playing;
        default: return false;
    }
}

}  // namespace snackvolt
