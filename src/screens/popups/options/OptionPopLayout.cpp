/*
 * Builds the options popup, and fits a varying set of extra buttons below its fixed parts.
 * BuildOptionPop creates everything once and leaves in OptionPop's fields the widgets that its
 * methods change later. Each extra is stored with a test that tells whether it applies.
 * ArrangeExtras, called from OptionPop::Init, runs these tests, packs the buttons that passed into
 * rows and stretches the sheet to hold them, so the sheet and the extras must be in place before
 * Init.
 */
#include "engine/widgets/TextInput.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/popups/options/OptionTexts.h"
#include "services/Settings.h"

namespace snackvolt {

using namespace Kit;

namespace {

/// The sheet without any extras. Everything is placed on this, and it grows at the bottom.
constexpr Vec2 kSheetSize{640, 720};
constexpr float kInsideWidth = 544;

constexpr int kExtraColumns = 3;
constexpr Vec2 kExtraSize{180, 78};
// From middle to middle, which leaves gaps of 4 across and 6 down between buttons of kExtraSize.
constexpr Vec2 kExtraPitch{184, 84};
// The middle of the first row. The bare sheet ends at -360 and this row reaches down to -375, so
// even one row needs the sheet to grow.
constexpr float kFirstExtraY = -336;
/// The awning stands out above the sheet, so the sheet sits this much below the middle.
constexpr float kSheetDrop = 30;

constexpr std::size_t kLongestCoupon = 32;

// The address is a template argument so that each use is a plain function, which fits the function
// pointer in Extra. A lambda that captured the address would not.
template <std::string Settings::Addresses::*address>
bool IsSet() {
    return !(Settings::Current().addresses.*address).empty();
}

void AddSwitches(GameObject& page, OptionPop& pop) {
    GameObject& well = AddWell(page, {0, 172}, {kInsideWidth, 176});
    // Adds the caption below the column's middle and returns the place for the button above it. It
    // is called among the button's arguments, so the caption is created before the button.
    const auto place = [&well](int column, int caption) {
        const Vec2 position = GridPosition(column, 3, 3, {172, 0});
        AddText(well, caption, {.size = 26, .color = kInk}, position + Vec2{0, -56}, {164, 36});
        return position + Vec2{0, 18};
    };
    // The two sound buttons get no icon here, because optionchk sets their sprites from the
    // current state. The bell keeps its icon and shows its state by the tick.
    pop.effect_off = AddIconButton(well, SNACKVOLT_CLICK(pop, OptionPop, EffectSoundSetting), Tone::Teal, {},
                                   place(0, OptionText::kSound))
                         .icon;
    pop.bgsound_off = AddIconButton(well, SNACKVOLT_CLICK(pop, OptionPop, BGSoundSetting), Tone::Teal, {},
                                    place(1, OptionText::kMusic))
                          .icon;
    GameObject& bell = *AddIconButton(well, SNACKVOLT_CLICK(pop, OptionPop, NotificationSetting), Tone::Teal,
                                      "icon_bell", place(2, OptionText::kNotifications))
                            .object;
    GameObject& box = AddIcon(bell, "ui_checkbox", {42, -26}, 44).Object();
    pop.chkeckon = &AddIcon(box, "ui_tick", {3, 5}, 50).Object();
}

void AddCouponBox(GameObject& page, OptionPop& pop) {
    GameObject& card = AddCard(page, {0, -206}, {kInsideWidth, 160});
    AddText(card, OptionText::kCoupon, Outlined(30), {0, 48}, {400, 42});
    pop.lb_InputField = &AddTextInput(card, "OptionPop.lb_InputField", "ui_well", {-88, -20}, {330, 76},
                                      {.size = 28, .color = kCocoa});
    pop.lb_InputField->characterLimit = kLongestCoupon;
    // Submitting the text does the same as the button. The text passed in is ignored, since
    // CpApply reads the box itself.
    pop.lb_InputField->onSubmit = [&pop](const std::string&) { pop.CpApply(); };
    AddTextButton(card, SNACKVOLT_CLICK(pop, OptionPop, CpApply), Tone::Green, OptionText::kRedeem,
                  {170, -22}, {170, 80});
}

void AddExtras(GameObject& page, OptionPop& pop) {
    using Addresses = Settings::Addresses;
    // The button is created at the origin, because ArrangeExtras places it. The order of the calls
    // below is the order in which the extras fill the rows.
    const auto add = [&](Click click, Tone tone, int text, bool (*isAvailable)()) {
        const ButtonParts parts = AddTextButton(page, std::move(click), tone, text, {}, kExtraSize);
        parts.caption->size = 24;
        parts.caption->wrap = true;
        pop.extras.push_back({parts.object, isAvailable});
        return parts.caption;
    };
    add(SNACKVOLT_CLICK(pop, OptionPop, CpApplyOnline), Tone::Green, OptionText::kRedeemOnline,
        OptionPop::IsOnline);
    add(SNACKVOLT_CLICK(pop, OptionPop, Save), Tone::Purple, OptionText::kBackUp, OptionPop::IsOnline);
    add(SNACKVOLT_CLICK(pop, OptionPop, Load), Tone::Purple, OptionText::kRestore, OptionPop::IsOnline);
    add(SNACKVOLT_CLICK(pop, OptionPop, Mailbox), Tone::Purple, OptionText::kMailbox, OptionPop::IsOnline);
    pop.lb_fbLink = add(SNACKVOLT_CLICK(pop, OptionPop, OpenFBSite), Tone::Teal, OptionText::kFanPage,
                        IsSet<&Addresses::fbPage>);
    add(SNACKVOLT_CLICK(pop, OptionPop, OpenTWSite), Tone::Teal, OptionText::kNews,
        IsSet<&Addresses::twPage>);
    // This and the terms hang on the same address, so they show or hide together.
    add(SNACKVOLT_CLICK(pop, OptionPop, PrivacyPolicy), Tone::Teal, OptionText::kPrivacyPolicy,
        IsSet<&Addresses::publisherHost>);
    add(SNACKVOLT_CLICK(pop, OptionPop, TermsofService), Tone::Teal, OptionText::kTerms,
        IsSet<&Addresses::publisherHost>);
    add(SNACKVOLT_CLICK(pop, OptionPop, OpenDataPrivacyUrl), Tone::Teal, OptionText::kMyData,
        IsSet<&Addresses::dataPrivacyPage>);
    add(SNACKVOLT_CLICK(pop, OptionPop, Support), Tone::Orange, OptionText::kSupport,
        IsSet<&Addresses::supportMail>);
}

}  // namespace

void OptionPop::ArrangeExtras() {
    std::vector<GameObject*> shown;
    for (const Extra& extra : extras) {
        // Asked afresh at each Init, so an extra can come or go while the popup exists. Hidden
        // ones leave no hole, as only those in `shown` get a place.
        extra.button->SetActive(extra.isAvailable());
        if (extra.button->IsActiveSelf()) shown.push_back(extra.button);
    }

    const int count = static_cast<int>(shown.size());
    // Rounds up: 3 buttons give 5 / 3 = 1 row, 4 give 6 / 3 = 2, and none give 2 / 3 = 0.
    const int rows = (count + kExtraColumns - 1) / kExtraColumns;
    // The middle of the whole block, which moves down half a pitch for each further row: -336 for
    // one, -378 for two.
    const Vec2 middle{0, kFirstExtraY - (rows - 1) * kExtraPitch.y / 2};
    for (int index = 0; index < count; ++index)
        shown[index]->localPosition = {middle + GridPosition(index, count, kExtraColumns, kExtraPitch), 0};

    // Two rows add 168. The sheet is then 888 high and sits 84 lower, which keeps its top edge at
    // 360 beside the fixed parts. Its parent rises by the same 84, less the drop, so that the
    // taller popup stays centred.
    const float growth = rows * kExtraPitch.y;
    sheet->size = kSheetSize + Vec2{0, growth};
    sheet->Object().localPosition.y = -growth / 2;
    sheet->Object().Parent()->localPosition.y = growth / 2 - kSheetDrop;
}

void BuildOptionPop(GameObject& popup) {
    auto& pop = popup.Add<OptionPop>();
    GameObject& page = Parent_Pop::AddTo(popup).AddChild("Page");
    pop.sheet =
        AddFrame(page, kSheetSize, OptionText::kTitle, SNACKVOLT_CLICK(pop, OptionPop, BackButtonClick))
            .sheet;

    AddSwitches(page, pop);
    const Vec2 size{460, 94};
    AddIconTextButton(page, SNACKVOLT_CLICK(pop, OptionPop, LanguageClick), Tone::Orange, "icon_globe",
                      OptionText::kLanguage, {0, 28}, size);
    AddIconTextButton(page, SNACKVOLT_CLICK(pop, OptionPop, displayhowtoplay), Tone::Orange, "icon_help",
                      OptionText::kHowToPlay, {0, -72}, size);
    AddCouponBox(page, pop);
    AddExtras(page, pop);
}

}  // namespace snackvolt
