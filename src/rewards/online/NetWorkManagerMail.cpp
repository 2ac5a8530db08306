#include <algorithm>

#include "core/GameManager.h"
#include "platform/Log.h"
#include "rewards/online/Answers.h"
#include "rewards/online/NetWorkManager.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

// A collection: a page of mail is listed and stored as pending, then each mail is deleted and paid in the
// frame that confirms it. A page is asked for again while the last one was full and all of it was collected;
// the first failure ends the collection, and leaves the rest for the next one.

void NetWorkManager::TakeMailPage(const std::string& resJson) {
    if (!m_Collecting) return;
    const std::optional<Answers::MailPage> page = Answers::ReadMailPage(resJson, kMailsPerPage);
    if (!page) return FinishCollection();

    // A deletion that was asked for and never confirmed, whose mail the list no longer holds, was done.
    for (const MailCollection::Mail& mail : std::vector{m_Mail.pending}) {
        if (std::ranges::find(page->listed, mail.id) == page->listed.end()) m_Mail.Pay(mail.id);
    }
    m_Mail.pending.clear();
    m_ToDelete.clear();
    for (const MailCollection::Mail& mail : page->mails) {
        m_Mail.pending.push_back({mail.id, m_Mail.IsPaid(mail.id) ? 0 : mail.gold});
        m_ToDelete.push_back(mail.id);
    }
    m_Mail.Store();
    ++m_Pages;
    m_PageFull = page->full;
    m_PagePaid = false;
    RefreshGold();
    DeleteNextMail();
}

void NetWorkManager::DeleteNextMail() {
    if (!m_ToDelete.empty()) return requestDeleteMail(m_ToDelete.front());
    if (m_PageFull && m_PagePaid && m_Pages < kPagesPerCollection) return requestGetMailList();
    FinishCollection();
}

void NetWorkManager::TakeDeletion(bool deleted) {
    if (!m_Collecting || m_ToDelete.empty()) return;
    // The rest of the page stays in the mailbox, and this mail in the record, for the next collection.
    if (!deleted) return FinishCollection();

    const std::string id = m_ToDelete.front();
    m_ToDelete.pop_front();
    if (!m_Mail.IsPaid(id)) m_PagePaid = true;
    m_Mail.Pay(id);
    RefreshGold();
    DeleteNextMail();
}

void NetWorkManager::FinishCollection() {
    m_Collecting = false;
    m_ToDelete.clear();
    StopAwaiting(getMailList);
    RefreshGold();
}

void NetWorkManager::RefreshGold() {
    if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap) WorldMapUI::Instance().GoldRefresh();
}

}  // namespace snackvolt
