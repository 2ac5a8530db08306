#include "screens/popups/dialogs/OneButtonPopup.h"

#include <fmt/core.h>

#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/popups/PopupAnimators.h"

namespace snackvolt {

void OneButtonPopup::Init() {
    TitleText->text = LocalText(*TitleIndex);
    NoticeText->text = *NoticeIndex < 0 ? "" : LocalText(*NoticeIndex);
    CountText->text = *Count < 0 ? "" : fmt::format("+{0}", *Count);
    ImageSprite->sprite = *ImageName;
    // Without a message the prize has the whole sheet to itself.
    ImageSprite->Object().Parent()->localPosition.y = *NoticeIndex < 0 ? 50 : 95;
}

void OneButtonPopup::OnOKClickButton() {
    // It closes first, so that the action may open it again for another prize.
    const Action action = std::exchange(*OKButtonAction, {});
    CloseAtOnce();
    if (action) action();
}

void OneButtonPopup::ExitClick() {
    ParentPop().ComeBackGame();
}

void OneButtonPopup::BackButtonClick() {
    OnOKClickButton();
}

}  // namespace snackvolt
