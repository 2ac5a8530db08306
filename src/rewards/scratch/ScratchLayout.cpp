/*
 * Builds the daily scratch card's objects and hands the pointers to a ScratchManager, which runs
 * them from then on. The manager sits on a root object of its own, while the window is an inactive
 * child of that root, so the manager can wait for loading while nothing shows. Labels and icons
 * whose content depends on the day or the currency are made empty here and filled in when the card
 * is offered. Inside the window the ticket carries both prizes, the cover over them and a finger
 * that shows how to rub, and a wrapping is added last to hide it all.
 */
#include "engine/animation/Animator.h"
#include "engine/widgets/ScratchSurface.h"
#include "rewards/common/FullScreen.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/effects/NoteSpawnner.h"
#include "rewards/scratch/ScratchManager.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kDaysCentre{0, 262};
constexpr Vec2 kTicketCentre{0, -122};
constexpr Vec2 kCoverSize{460, 280};
constexpr float kCaptionY = -380;

// The title and icon stay empty here because ShowDays sets them on each offer. The tick is kept as
// an object, not a renderer, since it is switched on and off as a whole.
ScratchManager::DayMarker AddDay(GameObject& body, int day, int days) {
    const Vec2 place = kDaysCentre + GridPosition(day, days, 4, {144, 140});
    SpriteRenderer& ground = AddSprite(body, "ui_card", place, Vec2{132, 132});
    GameObject& marker = ground.Object();
    return {.ground = &ground,
            .title = &AddText(marker, {}, Ink(26), {0, 38}, {112, 34}),
            .icon = &AddIcon(marker, {}, {0, -14}, 70),
            .tick = &AddIcon(marker, "ui_tick", {34, -30}, 58).Object()};
}

// Returns the amount label, which has to be a direct child of the "Prize" object: the manager
// shows or hides a prize through the label's parent. Rays, icon and small print hang from the same
// object, so they switch together with the amount.
Label& AddHiddenPrize(GameObject& ticket, Currency currency) {
    GameObject& prize = ticket.AddChild("Prize");
    AddRays(prize, {0, 30}, 230, Color::Hex(0xffb52e));
    AddIcon(prize, PileOf(currency), {0, 48}, 170);
    if (currency == Currency::Coins)
        return AddText(prize, {}, Outlined(84, kCocoa, kGold), {0, -72}, {400, 110});
    AddText(prize, RewardText::kNoCashValue, kSmallPrint, {0, -116}, {420, 30});
    return AddText(prize, {}, Outlined(62, RimOf(Tone::Green)), {0, -60}, {420, 84});
}

// One loop is four strokes of 0.4 s across, between x -120 and 150, while y goes down to -130 by
// 0.8 s and back up by 1.6 s. The first and last keys of both tracks are equal, so the loop
// restarts without a jump.
GameObject& AddRubbingFinger(GameObject& ticket) {
    GameObject& finger = AddSprite(ticket, "ui_finger").Object();
    finger.Add<Animator>().AddState(
        "Rub", AnimationClip{1.6f}
                   .Looping()
                   .X(finger, {{0, -120}, {0.4f, 150}, {0.8f, -120}, {1.2f, 150}, {1.6f, -120}})
                   .Y(finger, {{0, 0}, {0.8f, -130}, {1.6f, 0}}));
    return finger;
}

/// A panel with the chef, which hides the card until the player asks for it.
GameObject& AddWrapping(GameObject& body, ScratchManager& scratch) {
    // The ticket in here is a small picture made of two plain sprites, with no ScratchSurface, so
    // rubbing it does nothing. The real card lies in the body and gets its input once the button
    // has called claimSelected.
    GameObject& wrapping = body.AddChild("DR_Main");
    AddSprite(wrapping, "ui_well", {0, -180}, Vec2{590, 560});
    AddRays(wrapping, {0, -90}, 400, Color::Hex(0xffb52e));
    AddChef(wrapping, Mood::Happy, {-150, -256}, 0.84f);
    GameObject& ticket = wrapping.AddChild("Ticket", {116, -90});
    ticket.SetScale(0.52f);
    ticket.localRotation = 8;
    AddSprite(ticket, "scratch_ticket");
    AddSprite(ticket, "scratch_cover");
    Bob(ticket);
    AddText(wrapping, RewardText::kCardIsHere, kBody, {0, -286}, {540, 46});
    GameObject& pulsing = wrapping.AddChild("Pulsing", {0, -380});
    AddTextButton(pulsing, SNACKVOLT_CLICK(scratch, ScratchManager, claimSelected), Tone::Green,
                  RewardText::kOpen, {});
    Pulse(pulsing);
    return wrapping;
}

}  // namespace

// FullScreen::AddTo has to run before the window is looked up, because container is found inside
// what it builds. The note spawners go under the root and not under the window, so switching the
// window off doesn't switch them off.
ScratchManager& ScratchManager::AddTo(GameObject& parent) {
    GameObject& root = parent.AddChild("ScratchManager");
    auto& scratch = root.Add<ScratchManager>();
    GameObject& screen = root.AddInactiveChild("ScratchCard");
    const FullScreen parts =
        FullScreen::AddTo(screen, RewardDepth::kScratchCard, Tone::Red, RewardText::kDailyCard,
                          SNACKVOLT_CLICK(scratch, ScratchManager, closeDailyReward));
    scratch.container = screen.Find<RewardWindow>();
    scratch.spawnner = NoteSpawnner::AddBoth(root, kTicketCentre, parts.balances);
    GameObject& body = parts.body;

    AddSprite(body, "ui_frame", {0, -22}, Vec2{680, 1004});
    // The number of markers follows the size of items: seven days at four to a row make a row of
    // four and a row of three.
    const int days = static_cast<int>(scratch.items.size());
    for (int day = 0; day < days; ++day)
        scratch.items[day] = AddDay(body, day, days);

    GameObject& ticket = AddSprite(body, "scratch_ticket", kTicketCentre).Object();
    // Both prizes lie in the same place on the ticket. Each offer leaves one of them active,
    // according to cash mode.
    scratch.currencyHolder = {&AddHiddenPrize(ticket, Currency::Coins),
                              &AddHiddenPrize(ticket, Currency::Dollars)};
    // The cover comes after the prizes that it hides and before the finger that moves over it.
    scratch.card = &AddScratchSurface(ticket, "scratch_cover", {}, kCoverSize);
    // The scratched position is dropped, as OnScratched asks the surface for the erased share
    // instead.
    scratch.card->onScratched.Subscribe(scratch, [&scratch](Vec2) { scratch.OnScratched(); });
    scratch.hint = &AddRubbingFinger(ticket);
    scratch.caption = &AddText(body, {}, Ink(36), {0, kCaptionY}, {560, 50});
    scratch.DR_Main = &AddWrapping(body, scratch);
    return scratch;
}

}  // namespace snackvolt
