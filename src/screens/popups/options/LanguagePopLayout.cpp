/*
 * Builds the language popup: a titled frame with one column of buttons, each holding a checkbox
 * and a tick. The ticks are collected in the order of the buttons, and LanguagePop::Init later
 * leaves on the one whose place in that list equals the number of the current language. The two
 * sides share nothing but this order.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/options/LanguagePop.h"

namespace snackvolt {

using namespace Kit;

void BuildLanguagePop(GameObject& popup) {
    auto& pop = popup.Add<LanguagePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.titletxt = AddFrame(body, {560, 860}, {}, SNACKVOLT_CLICK(pop, LanguagePop, ExitClick)).title;

    // Each language goes by its own name, so that a player can find the way back from any other.
    struct Choice {
        Click click;
        const char* name;
    };
    // Init compares positions and never the codes, so row n has to be language n of the table
    // data; with two rows swapped, the tick would show on the wrong button.
    const Choice choices[] = {
        {SNACKVOLT_CLICK(pop, LanguagePop, ko_Click), "한국어"},
        {SNACKVOLT_CLICK(pop, LanguagePop, en_Click), "English"},
        {SNACKVOLT_CLICK(pop, LanguagePop, ja_Click), "日本語"},
        {SNACKVOLT_CLICK(pop, LanguagePop, ch_tw_Click), "繁體中文"},
        {SNACKVOLT_CLICK(pop, LanguagePop, ch_cn_Click), "简体中文"},
        {SNACKVOLT_CLICK(pop, LanguagePop, de_Click), "Deutsch"},
        {SNACKVOLT_CLICK(pop, LanguagePop, fr_Click), "Français"},
    };
    constexpr int kCount = std::size(choices);
    const Vec2 size{430, 92};
    for (int index = 0; index < kCount; ++index) {
        const Vec2 position = GridPosition(index, kCount, 1, {0, 98}) + Vec2{0, -22};
        GameObject& button =
            *AddTextButton(body, choices[index].click, Tone::Teal, choices[index].name, position, size)
                 .object;
        GameObject& box = AddIcon(button, "ui_checkbox", {-160, 6}, 48).Object();
        pop.languagelist.push_back(&AddIcon(box, "ui_tick", {4, 6}, 60).Object());
    }
}

}  // namespace snackvolt
