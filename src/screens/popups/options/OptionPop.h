#pragma once

#include <string>
#include <vector>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class SpriteRenderer;
class TextInput;

/// The world map's options: the switches, the language, help, the coupon box, and whichever links and online
/// services have been set up.
class OptionPop final : public BackClickPop {
public:
    /// A button that shows only while what it leads to exists.
    struct Extra {
        GameObject* button;
        bool (*isAvailable)();
    };

    /// The web service has an endpoint, and something in this scene talks to it.
    static bool IsOnline();

    SpriteRenderer* effect_off = nullptr;
    SpriteRenderer* bgsound_off = nullptr;
    GameObject* chkeckon = nullptr;  ///< The notification switch's tick.
    /// Takes the coupon, and while it is empty shows what became of the last one.
    TextInput* lb_InputField = nullptr;
    Label* lb_fbLink = nullptr;
    std::vector<Extra> extras;
    SpriteRenderer* sheet = nullptr;  ///< Grows downwards to hold the extras.

    /// A web page has been opened, on which the player may have opted out.
    bool urlOpened = false;

    void Init() override;
    void OnUncovered() override { Init(); }
    /// Shows how the three switches stand.
    void optionchk();
    /// Shows every text in the current language.
    void fontchange();

    void EffectSoundSetting();
    void BGSoundSetting();
    void NotificationSetting();
    void LanguageClick();
    void displayhowtoplay();
    void BackButtonClick() override;

    /// Compares the entry with the promotion code.
    void CpApply();
    /// Empties the coupon box, and shows a row of the text table in it.
    void ShowCouponText(int row);
    /// The web service has honoured a coupon, whose gold is paid: closes, and then the map counts it up.
    void AcceptCoupon(int gold);

    // These lead to the OnlineAccount.
    void CpApplyOnline();
    void Mailbox();
    void Save();
    void Load();

    void Support();
    void PrivacyPolicy();
    void TermsofService();
    void OpenDataPrivacyUrl();
    void OpenFBSite();
    void OpenTWSite();
    void FacebookLogin();
    void OpenUrl(const std::string& url);
    static void OnFailure(const std::string& reason);
    static std::string MyEscapeURL(const std::string& text);

private:
    void Awake() override;

    void ArrangeExtras();
    void PayPromotion();
    void OnFocusRegained();
};

void BuildOptionPop(GameObject& popup);

}  // namespace snackvolt
