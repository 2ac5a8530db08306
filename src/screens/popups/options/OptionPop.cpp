/*
 * Runs the options popup: Init brings the switches, texts, coupon hint and extra buttons up to
 * date, and the click handlers change a setting, open another popup or call the online service. A
 * coupon goes one of two ways. CpApply checks it here and pays once the player has confirmed a
 * dialog, while CpApplyOnline hands it to the service, which answers through ShowCouponText or
 * AcceptCoupon.
 */
#include "screens/popups/options/OptionPop.h"

#include "core/GameManager.h"
#include "core/kit/Caption.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "engine/Port.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/TextInput.h"
#include "platform/Log.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/SoundSwitches.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/dialogs/OneButtonPopup.h"
#include "screens/popups/options/OnlineAccount.h"
#include "screens/popups/options/OptionTexts.h"
#include "screens/world/WorldMapUI.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

constexpr int kPromotionGold = 1000;

GameData& SaveData() {
    return GameManager::Instance().m_GameData;
}

}  // namespace

// The handlers below that call Get rely on this test, which decides whether their buttons show.
bool OptionPop::IsOnline() {
    return Port<OnlineAccount>::Find() != nullptr && !Settings::Current().rest.endpoint.empty();
}

// Runs on uncovering too, so a language chosen in the popup above shows here at once. It also
// empties the coupon box and puts the first hint back.
void OptionPop::Init() {
    optionchk();
    fontchange();
    ShowCouponText(OptionText::kEnterCoupon);
    ArrangeExtras();
}

void OptionPop::optionchk() {
    effect_off->sprite = SoundSwitches::EffectsIcon();
    bgsound_off->sprite = SoundSwitches::MusicIcon();
    chkeckon->SetActive(SaveData().Notification == 1);
}

void OptionPop::fontchange() {
    Kit::RefreshTexts(Object());
}

void OptionPop::EffectSoundSetting() {
    SoundSwitches::ToggleEffects();
    optionchk();
}

void OptionPop::BGSoundSetting() {
    SoundSwitches::ToggleMusic("intro_bgm");
    optionchk();
}

void OptionPop::NotificationSetting() {
    const int before = SaveData().Notification;
    // Only 0 and 1 can be flipped by 1 - before. Any other stored value is left alone, and the
    // tick stays off for it.
    if (before != 0 && before != 1) return;
    SaveData().Store(&GameData::Notification, 1 - before);
    SoundManager::Instance().PlayEffect("button_click");
    optionchk();
}

void OptionPop::LanguageClick() {
    Popup_Manager::Instance().Open(PopupType::Language);
}

void OptionPop::displayhowtoplay() {
    Popup_Manager::Instance().Open(PopupType::Gameinfo);
}

void OptionPop::BackButtonClick() {
    ParentPop().MoveToBottom();
}

void OptionPop::CpApply() {
    const std::string& entry = lb_InputField->Text();
    // The entry may be the promotion code, which is a secret.
    Log::Debug("okcp : ******");
    // Without the test for an empty entry, a blank box would match a promotion code that isn't
    // set.
    if (entry.empty() || entry != Settings::Current().promotionCode)
        return ShowCouponText(OptionText::kCouponUnknown);
    // Tested after the code, so that a wrong entry is called unknown even when the promotion has
    // been used.
    if (SaveData().isUsedFacebookCoupon) return ShowCouponText(OptionText::kCouponUsed);

    // The dialog takes its content from static fields, which are filled before it opens. No gold
    // is paid yet: that waits for the OK button.
    OneButtonPopup::TitleIndex = OptionText::kCoupon;
    OneButtonPopup::NoticeIndex = OptionText::kCouponAccepted;
    OneButtonPopup::Count = kPromotionGold;
    *OneButtonPopup::ImageName = "gold_01";
    *OneButtonPopup::OKButtonAction = [this] { PayPromotion(); };
    Popup_Manager::Instance().Open(PopupType::OneButton);
}

void OptionPop::PayPromotion() {
    SaveData().AddGold(kPromotionGold);
    // From here on CpApply stops at kCouponUsed, so the promotion pays once per save.
    SaveData().Store(&GameData::isUsedFacebookCoupon, true);
    if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap) WorldMapUI::Instance().GoldRefresh();
    ShowCouponText(OptionText::kCouponAccepted);
}

void OptionPop::ShowCouponText(int row) {
    lb_InputField->SetText({});
    lb_InputField->SetPlaceholder(LocalText(row));
}

void OptionPop::AcceptCoupon(int gold) {
    GameManager& game = GameManager::Instance();
    // Already paid: the map counts it up once the options have closed.
    game.m_coupongold = gold;
    game.m_coupongoldechk = true;
    ParentPop().MoveToBottom();
}

void OptionPop::CpApplyOnline() {
    // A copy, because the service may answer through ShowCouponText, which empties the box that
    // the text came from.
    const std::string entry = lb_InputField->Text();
    if (entry.empty()) return lb_InputField->Focus();
    Port<OnlineAccount>::Get().ConfirmCoupon(entry);
}

void OptionPop::Mailbox() {
    Port<OnlineAccount>::Get().CollectMail();
}

void OptionPop::Save() {
    // Nothing is sent unless the notice runs this action. It captures nothing, and looks the
    // service up only then.
    NoticePop::Show(LocalText(OptionText::kBackUpQuestion), [] { Port<OnlineAccount>::Get().BackUp(); });
}

void OptionPop::Load() {
    NoticePop::Show(LocalText(OptionText::kRestoreQuestion),
                    [] { Port<OnlineAccount>::Get().RestoreBackup(); });
}

}  // namespace snackvolt
