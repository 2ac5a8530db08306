/*
 * Builds the special mission popup, whose track holds one numbered disc for each stage. The level
 * count comes from SpecialMissionPop, so the loop fills the whole missionlevel array, which
 * MissionLevelSetting goes through without checking for null.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/mission/SpecialMissionPop.h"

namespace snackvolt {

using namespace Kit;

void BuildSpecialMissionPop(GameObject& popup) {
    constexpr int kLevels = SpecialMissionPop::kLevels;
    auto& pop = popup.Add<SpecialMissionPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.titletxt = AddFrame(body, {640, 780}, {}, SNACKVOLT_CLICK(pop, SpecialMissionPop, ExitButtonClick),
                            Header::PurpleRibbon)
                       .title;
    AddPrize(body, "gold_06", {0, 190}, 220);
    pop.subtitletxt = &AddText(body, {}, kBody, {0, 20}, {520, 100});

    GameObject& track = AddWell(body, {0, -115}, {540, 140});
    AddSprite(track, "ui_bar_back", {}, Vec2{420, 30});
    for (int level = 0; level < kLevels; ++level) {
        GameObject& stop =
            AddIcon(track, "ui_disc", GridPosition(level, kLevels, kLevels, {102, 0}), 98).Object();
        AddText(stop, std::to_string(level + 1), Ink(42, kFadedInk), {0, 1});
        // The star is a child of the disc and lies over the number. Switching it off uncovers the
        // number while the disc stays, which is also what makes the next stage blink between the
        // two.
        pop.missionlevel[level] = &AddIcon(stop, "ui_star", {0, 2}, 92).Object();
    }
    pop.buttontxt = AddTextButton(body, SNACKVOLT_CLICK(pop, SpecialMissionPop, PlayButtonClick), Tone::Green,
                                  {}, {0, -268}, {380, 110})
                        .caption;
}

}  // namespace snackvolt
