/*
 * Lays out the lost-stage popup and connects its label pointers and clicks to GameOverPop. Title,
 * message and replay caption are created empty, and GameOverPop::Init writes them.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/stage/GameOverPop.h"

namespace snackvolt {

using namespace Kit;

void BuildGameOverPop(GameObject& popup) {
    auto& pop = popup.Add<GameOverPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    // The frame's own click leads to GameoverExit, the same way out as the back button.
    pop.title = AddFrame(body, {kFrameWidth, 800}, {}, SNACKVOLT_CLICK(pop, GameOverPop, GameoverExit)).title;
    GameObject& well = AddWell(body, {0, 105}, {480, 370});
    AddChef(well, Mood::Sad, {0, -165}, 0.88f);
    pop.infotxt = &AddText(body, {}, Ink(34), {0, -145}, {480, 96});
    pop.replay = AddIconTextButton(body, SNACKVOLT_CLICK(pop, GameOverPop, replayclick), Tone::Green,
                                   "icon_replay", {}, {0, -270}, {420, 110})
                     .caption;
}

}  // namespace snackvolt
