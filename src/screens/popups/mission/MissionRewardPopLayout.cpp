/*
 * Builds the reward popup with its gold amount, two booster cards and confetti. The texts and
 * booster icons stay empty until MissionRewardPop::Init fills them.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/mission/MissionRewardPop.h"

namespace snackvolt {

using namespace Kit;

void BuildMissionRewardPop(GameObject& popup) {
    auto& pop = popup.Add<MissionRewardPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.titletxt = AddFrame(body, {kFrameWidth, 780}, {}, Header::PurpleRibbon).title;
    pop.goldtxt = AddPrize(body, "gold_06", {0, 180}, 230).amount;

    for (std::size_t slot = 0; slot < MissionRewardPop::kBoosterSlots; ++slot) {
        GameObject& card = AddCard(body, {slot == 0 ? -100 : 100, -90}, {170, 170});
        // The icon must be a direct child of the card, because Init hides an unused slot through
        // the icon's parent.
        pop.List_ItemSprite[slot] = &AddIcon(card, {}, {0, 6}, 128);
        AddText(card, "+1", kHeading, {48, -50});
        // The second card gets 0.45 against the first one's 0.3, so they come in one after the
        // other.
        PopIn(card, 0.3f + 0.15f * slot);
    }
    pop.getbutton = AddTextButton(body, SNACKVOLT_CLICK(pop, MissionRewardPop, RewardClick), Tone::Green, {},
                                  {0, -265}, {420, 110})
                        .caption;
    AddConfetti(body, {0, 250}).settings.playOnEnable = true;
}

}  // namespace snackvolt
