/*
 * Assembles the shared frame of a full-screen window and returns references to its parts, which
 * belong to the objects under the screen.
 */
#include "rewards/common/FullScreen.h"

#include "rewards/common/Balances.h"
#include "rewards/common/RewardWindow.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

FullScreen FullScreen::AddTo(GameObject& screen, int depth, Kit::Tone tone, int titleRow, Kit::Click close) {
    // The action is copied here, before `close` is moved into the close button; the other way
    // round, the back key would be left without it.
    GameObject& body = *RewardWindow::AddTo(screen, depth, RewardWindow::Ground::Skin, close.action).body;
    // In front of whatever the screen adds.
    GameObject& head = body.AddChild("Head", {}, -1);
    Kit::AddRibbon(head, tone, titleRow, {0, 466}, 560);
    return {body, Balances::AddCopy(head, {0, 578}),
            *Kit::AddCloseButton(head, std::move(close), {304, 588}).button};
}

}  // namespace snackvolt
