/*
 * Builds the goal preview and connects the end of its closing animation to Mission_Pop, which is
 * what lets play begin.
 */
#include "engine/Screen.h"
#include "screens/hud/MissionMenu.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/mission/MissionPop.h"

namespace snackvolt {

using namespace Kit;

void BuildMissionPop(GameObject& popup) {
    auto& pop = popup.Add<MissionPop>();
    GameObject& body = Banner_Pop::AddTo(popup, [&pop] { pop.Mission_Pop(); });
    // One action serves two places. The tap area gets a copy under a name of its own, and the
    // button at the end takes the original by move, so `start` mustn't be used after that.
    Click start = SNACKVOLT_CLICK(pop, MissionPop, Click_MissionPop);
    // A tap anywhere starts the stage, as the button does.
    AddTapArea(body, {start.name + "#1", start.action}, {}, kDesignSize);

    AddChef(body, Mood::Happy, {0, 105}, 1.05f);
    GameObject& sheet = body.AddChild("Sheet", {0, -80});
    pop.title = AddFrame(sheet, {660, 540}, {}, Header::TealRibbon).title;
    pop.missiontxt = &AddText(sheet, {}, Ink(30), {0, 155}, {550, 72});

    GameObject& well = AddWell(sheet, {0, 18}, {560, 190});
    pop.missionscore = &AddText(well, {}, Outlined(68, kCocoa, kGold), {}, {500, 110});
    // Row sizes 1 to 4 go to indices 0 to 3, the order in which MissioninfoSetting looks them up.
    for (int goals = 1; goals <= MissionPop::kMostGoals; ++goals)
        pop.missionmenu[goals - 1] = &MissionMenu::AddTo(well, goals);
    AddTextButton(sheet, std::move(start), Tone::Green, PopupText::kStartPlaying, {0, -153}, {360, 110});
}

}  // namespace snackvolt
