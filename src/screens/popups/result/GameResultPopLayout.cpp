/*
 * Builds the result popup's objects and hands pointers to them to GameResultPop, whose show code
 * later switches, scales and fills them. BuildGameResultPop adds that component first, because the
 * helpers store into it and bind its clicks. The animations call back into the popup through small
 * event components: a star's landing triggers its burst and the gold count, and the end of its
 * clip asks for the next star, so the row runs as a chain. The truck's coin reports its arrival in
 * the same way.
 */
#include <fmt/core.h>

#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/popups/result/ResultAnimationEvents.h"

namespace snackvolt {

using namespace Kit;

namespace {

// The sheet keeps to the upper part of the screen, over the level-end screen.
constexpr Vec2 kSheetCentre{0, 210};
// With its centre at y 210 and a height of 640, the sheet ends at 210 - 320 = -110, which is above
// LevelEndScreen::kTop at -175.
constexpr Vec2 kSheetSize{620, 640};
constexpr float kGoldRowY = -170;

// One star's place on the sheet. `side` sizes the socket and the star alike; `tilt` is set on the
// socket only, and the star takes it over as its child.
struct StarPlace {
    Vec2 position;
    float side;
    float tilt;
};
// AddStars indexes this by star number, so it needs at least GameData::kMaxStars entries.
// AddTrucks also places the reward truck relative to the third entry.
constexpr StarPlace kStarPlaces[] = {{{-168, 125}, 150, 12}, {{0, 142}, 184, 0}, {{168, 125}, 150, -12}};

/// A star that slams into its socket whenever it is shown.
GameObject& AddFallingStar(GameObject& socket, GameResultPop& pop, float side) {
    // The moment of impact, shared by the scale and rotation keys and by both landing events. It
    // has to stay below 0.34, the time of the next scale key.
    constexpr float kLanding = 0.25f;
    GameObject& star = AddIcon(socket, "ui_star", {}, side).Object();
    auto& events = star.Add<ResultStarAni>(pop);
    // The star shrinks from 2.8 times its size to 0.92 at the landing, rebounds to 1.08 and rests
    // at 1 from 0.45 s. The end event at 0.5 s starts the next star, so three stars take about 1.5
    // s.
    star.Add<Animator>().AddState(
        "Fall", AnimationClip{0.5f}
                    .Scale(star, {{0, 2.8f}, {kLanding, 0.92f, Ease::InCubic}, {0.34f, 1.08f}, {0.45f, 1}})
                    .Rotation(star, {{0, -50}, {kLanding, 0, Ease::InQuad}})
                    .Opacity(star, {{0, 0}, {0.12f, 1}})
                    .EventAt(kLanding, [&events] { events.starEffect(); })
                    .EventAt(kLanding, [&events] { events.GoldPlusAni(); })
                    .EventAtEnd([&events] { events.NextSartAni(); }));
    return star;
}

void AddStars(GameObject& sheet, GameResultPop& pop) {
    for (int index = 0; index < GameData::kMaxStars; ++index) {
        const auto [position, side, tilt] = kStarPlaces[index];
        GameObject& socket = AddIcon(sheet, "ui_star_empty", position, side).Object();
        socket.localRotation = tilt;
        pop.m_resultstar[index] = &AddFallingStar(socket, pop, side);
        // Socket, star and burst share one centre, so each gets a depth of its own.
        pop.m_resultstar[index]->localPosition.z = -1;
        pop.effectstar[index] = &AddStarBurst(socket, {});
        pop.effectstar[index]->Object().localPosition.z = -2;

        // The amount hangs from the sheet and not from the tilted socket, which keeps it upright.
        // It takes only x from the star, so the three amounts stand in one line although the
        // middle star sits higher.
        GameObject& gold = sheet.AddChild("StarGold", {position.x, 26});
        AddIcon(gold, "ui_gold", {-26, 0}, 38);
        pop.rewardgoldlist[index] = &gold;
        pop.rewardgoldtxtlist[index] =
            &AddText(gold, {}, Aligned(Outlined(30), TextAlign::Left), {-2, 0}, {80, 40});
    }
}

void AddScore(GameObject& sheet, GameResultPop& pop) {
    GameObject& well = AddSprite(sheet, "ui_well_dark", {0, -52}, Vec2{440, 72}).Object();
    pop.myscore = &AddText(well, {}, Outlined(40, Color::Hex(0x4a2208)), {0, 1}, {330, 60});

    // Built at kBadgeHeight because ShowBadge divides by the same constant: scale 1 is exactly
    // this size.
    pop.newscore = &AddIcon(well, "ui_seal", {236, 6}, GameResultPop::kBadgeHeight).Object();
    pop.newscore->localRotation = -12;
    // The order counts. Co_NewBest plays these by index with a delay for each, and BgClickEvent
    // stops entries 0 and 1, the two confetti.
    AddText(*pop.newscore, PopupText::kNewBest, Outlined(27, RimOf(Tone::Red)), {0, 1}, {80, 66});
    pop.m_newscoreeffect = {&AddConfetti(well, {-220, 0}), &AddConfetti(well, {220, 0}),
                            &AddStarBurst(well, {236, 6})};
}

void AddTrucks(GameObject& sheet, GameResultPop& pop) {
    const Vec2 parking{-178, kGoldRowY};
    GameObject& truck = AddIcon(sheet, "truck", parking, 124).Object();
    pop.myfoodtruck = &truck.Add<Animator>();
    // "Parked" holds the scale at 1, so the truck returns to its size when the looping pulse of
    // "Ability" is left. StopTruckGold clears ABILITY_CHK, which brings about that change.
    pop.myfoodtruck->AddState("Parked", AnimationClip{}.Scale(truck, {{0, 1}}))
        .AddState("Ability", AnimationClip{0.3f}.Looping().Scale(truck, {{0, 1}, {0.15f, 1.12f}, {0.3f, 1}}))
        .AddTransition("Parked", "Ability", Animator::IfTrue("ABILITY_CHK"))
        .AddTransition("Ability", "Parked", Animator::IfFalse("ABILITY_CHK"));
    // Stands to the lower right of the third star, at (168 + 80, 125 - 60) = (248, 65). It has no
    // picture yet, and ResetShow hides it.
    pop.rewardtruck = &AddIcon(sheet, {}, kStarPlaces[2].position + Vec2{80, -60}, 90);

    GameObject& coin = AddSprite(sheet, "ui_gold", parking).Object();
    auto& events = coin.Add<GoldPlueAni>(pop);
    // The coin moves evenly from x -178 to -70, beside the gold icon at -72, while y rises from
    // -170 to -80 and falls back. Its end event hides the coin and starts the count of the truck's
    // gold.
    coin.Add<Animator>().AddState("Fly", AnimationClip{0.5f}
                                             .X(coin, {{0, parking.x}, {0.5f, -70, Ease::Linear}})
                                             .Y(coin, {{0, kGoldRowY},
                                                       {0.25f, kGoldRowY + 90, Ease::OutQuad},
                                                       {0.5f, kGoldRowY, Ease::InQuad}})
                                             .EventAtEnd([&events] { events.truckgoldplusaniend(); }));
    pop.truckgoldani = &coin;
}

void AddGold(GameObject& sheet, GameResultPop& pop) {
    AddWell(sheet, {0, kGoldRowY}, {510, 130});
    AddSprite(sheet, "ui_gold", {-72, kGoldRowY});
    pop.rewardgold = &AddText(sheet, {}, kAmount, {16, kGoldRowY}, {104, 60});

    const Click click = SNACKVOLT_CLICK(pop, GameResultPop, OnAdditionalCoinButtonClick);
    // The label is made from the multiplier constant, so the button and its cover follow a change
    // of it.
    const std::string times = fmt::format("x{}", GameResultPop::kVideoMultiplier);
    const Vec2 size{160, 92};
    pop.AdObj =
        AddIconTextButton(sheet, click, Tone::Purple, "icon_video", times, {164, kGoldRowY - 4}, size).object;
    // The cover has the button's size and a pointer area of its own. ResetShow hides it; the show
    // activates it when there is no gold to multiply.
    pop.AdCoverObj = &AddSprite(*pop.AdObj, "ui_button_grey", {}, size).Object();
    pop.AdCoverObj->Add<PointerArea>(size);
    AddIcon(*pop.AdCoverObj, "icon_lock", {-30, 7}, 52);
    AddText(*pop.AdCoverObj, times, Outlined(37, RimOf(Tone::Grey)), {26, 7});
}

/// The holder comes and goes, and the button in it dips when pressed.
GameObject& AddAppearing(GameObject& parent, Vec2 position) {
    // PopIn acts on the holder and the press on the button inside it, so neither animation
    // overwrites the other. Callers keep the holder and switch that on and off.
    GameObject& holder = parent.AddChild("Appearing", position);
    PopIn(holder);
    return holder;
}

}  // namespace

void BuildGameResultPop(GameObject& popup) {
    auto& pop = popup.Add<GameResultPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    // Spans the whole design size, so a tap on the background skips the rest of the show.
    AddTapArea(body, SNACKVOLT_CLICK(pop, GameResultPop, BgClickEvent), {}, kDesignSize);

    GameObject& sheet = body.AddChild("Sheet", kSheetCentre);
    pop.m_Sheet = &sheet;
    pop.titletxt = AddFrame(sheet, kSheetSize, {}, SNACKVOLT_CLICK(pop, GameResultPop, PlayExit)).title;
    AddGold(sheet, pop);
    AddStars(sheet, pop);
    AddTrucks(sheet, pop);
    AddScore(sheet, pop);

    // In the body's coordinates this is y 210 - 305 = -95. At 88 high, the button reaches down to
    // -139, still above LevelEndScreen::kTop.
    pop.restart = &AddAppearing(sheet, {0, -305});
    AddIconTextButton(*pop.restart, SNACKVOLT_CLICK(pop, GameResultPop, restartclick), Tone::Orange,
                      "icon_replay", PopupText::kReplay, {}, {280, 88});
    // Hangs from the body, so the shaking of the sheet does not move it. It lies below
    // LevelEndScreen::kTop, in that screen's area, and is shown only where there is no such
    // screen.
    pop.nextlevel = &AddAppearing(body, {0, -270});
    AddTextButton(*pop.nextlevel, SNACKVOLT_CLICK(pop, GameResultPop, nextlevelclick), Tone::Green,
                  PopupText::kNext, {}, {380, 120});
}

}  // namespace snackvolt
