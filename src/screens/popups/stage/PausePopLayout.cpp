/*
 * Lays out the pause menu: a row of switches on top and three wide buttons below. The captions and
 * the two sound icons start empty; PausePop::Init fills them in from the pointers stored here.
 */
#include "screens/freecoin/FreeCoinMovie.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/stage/PausePop.h"

namespace snackvolt {

using namespace Kit;

void BuildPausePop(GameObject& popup) {
    auto& pop = popup.Add<PausePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.title = AddFrame(body, {560, 720}, {}).title;

    GameObject& switches = AddWell(body, {0, 180}, {420, 140});
    // Keeps the icon's renderer, not the button, because optionchk swaps only the sprite. The
    // three switches stand 132 apart.
    pop.effect_off = AddIconButton(switches, SNACKVOLT_CLICK(pop, PausePop, EffectSoundSetting), Tone::Teal,
                                   {}, {-132, -3})
                         .icon;
    pop.bgsound_off =
        AddIconButton(switches, SNACKVOLT_CLICK(pop, PausePop, BGSoundSetting), Tone::Teal, {}, {0, -3}).icon;
    FreeCoinMovie::AddTo(switches, {132, -3});

    // The buttons share this size and stand 125 apart (20, -105, -230), which leaves 17 between
    // them at a height of 108.
    const Vec2 size{400, 108};
    pop.resume = AddIconTextButton(body, SNACKVOLT_CLICK(pop, PausePop, resumeClick), Tone::Green,
                                   "icon_play", {}, {0, 20}, size)
                     .caption;
    pop.gameinfo = AddIconTextButton(body, SNACKVOLT_CLICK(pop, PausePop, moveToGameinfo), Tone::Orange,
                                     "icon_replay", {}, {0, -105}, size)
                       .caption;
    pop.quit = AddIconTextButton(body, SNACKVOLT_CLICK(pop, PausePop, QuitClick), Tone::Red, "icon_map", {},
                                 {0, -230}, size)
                   .caption;
}

}  // namespace snackvolt
