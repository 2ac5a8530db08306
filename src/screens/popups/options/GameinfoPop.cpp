/*
 * Pages through the how-to-play lessons by keeping one entry of infopage active at a time. nowpage
 * counts from zero, and each change to it is followed by nowpageSetting.
 */
#include "screens/popups/options/GameinfoPop.h"

#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/options/OptionTexts.h"

namespace snackvolt {

void GameinfoPop::Init() {
    nowpage = 0;
    nowpageSetting();
    title->text = LocalText(OptionText::kHowToPlay);
    nextlabel->text = LocalText(OptionText::kNext);
}

void GameinfoPop::nowpageSetting() {
    for (int page = 0; page < std::ssize(infopage); ++page)
        infopage[page]->SetActive(page == nowpage);
    // The total is fixed text that matches the nine lessons in the layout, whereas NextPage goes
    // by the size of infopage.
    nowpagelabel->text = fmt::format("{0}/9", nowpage + 1);
}

void GameinfoPop::NextPage() {
    // With nine pages, index 7 still moves on to 8, and a press at 8 closes the popup.
    if (nowpage + 1 >= std::ssize(infopage)) return ChildPop().MoveToTop();
    ++nowpage;
    nowpageSetting();
    SoundManager::Instance().PlayEffect("button_click");
}

void GameinfoPop::BackButtonClick() {
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
