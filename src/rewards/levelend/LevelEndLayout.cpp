/*
 * Builds the level-end screen and connects its parts to EndController and LevelController. AddTo
 * creates an active root and, under it, an inactive screen with the sheet, offers, bars, buttons
 * and cover. EndController's OnEnable uses these pointers without checking most of them, so they
 * are filled in before the screen is activated. The note spawners hang from the root instead of
 * the screen, so that a burst can go on when the screen closes.
 */
#include "engine/graphics/Layer.h"
#include "rewards/common/Balances.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/effects/NoteSpawnner.h"
#include "rewards/levelend/EndController.h"
#include "rewards/levelend/LevelController.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt::Sandreef {

using namespace Kit;

namespace {

constexpr Vec2 kSheetSize{680, 424};
// Half the sheet's height is taken off, so that its top edge, not its centre, lies at kTop.
constexpr Vec2 kSheetCentre{0, LevelEndScreen::kTop - kSheetSize.y / 2};
constexpr float kSheetAway = -900;
constexpr float kHeadY = 140;
constexpr float kButtonY = -108;
constexpr float kButtonDelay = 0.25f;

Label& AddLevelDisc(GameObject& track, Sprite face, Tone tone, float x) {
    GameObject& disc = AddIcon(track, face, {x, 0}, 62).Object();
    return AddText(disc, {}, Outlined(26, RimOf(tone)), {0, 3}, {44, 36});
}

void AddLevelTrack(GameObject& sheet, LevelController& levels) {
    GameObject& track = AddSprite(sheet, "ui_well_dark", {-166, kHeadY}, Vec2{210, 46}).Object();
    levels.levelTxt = {&AddLevelDisc(track, "ui_round_green", Tone::Green, -100),
                       &AddText(track, {}, Outlined(27), {0, 1}, {130, 38}),
                       &AddLevelDisc(track, "ui_round_grey", Tone::Grey, 100)};
}

EndController::Offer AddOffer(GameObject& sheet, Currency currency) {
    // The dollar offer shares its room with the two bars.
    const bool isCoins = currency == Currency::Coins;
    const float side = isCoins ? 140 : 96;
    const float pictureX = isCoins ? -115 : -180;
    GameObject& offer = sheet.AddInactiveChild("Offer", {0, isCoins ? 28 : 54});
    AddRays(offer, {pictureX, 0}, side * 1.6f, Color::Hex(0xffb52e));
    Bob(AddIcon(offer, PileOf(currency), {pictureX, 0}, side).Object(), 3);
    AddTwinkles(offer, {pictureX, 0}, Vec2{side});
    const TextStyle style = isCoins ? Outlined(76, kCocoa, kGold) : Outlined(58, RimOf(Tone::Green));
    // The amount follows the picture, 0.62 of its side to the right of its centre: x is -28.2 for
    // coins and about -120.5 for dollars.
    Label& amount = AddText(offer, {}, Aligned(style, TextAlign::Left), {pictureX + side * 0.62f, 0},
                            {isCoins ? 320 : 400, 100});
    return {&AddEndAnimator(offer), &amount};
}

SpriteRenderer& AddTrackBar(GameObject& bars, Tone tone, Sprite goal, float x) {
    SpriteRenderer& filling = AddBar(bars, tone, {x - 14, 0}, 240);
    // The goal sits 120 to the right of the bar's centre, half of its 240, and so marks the bar's
    // end.
    AddIcon(bars, goal, {x + 106, 2}, 56);
    return filling;
}

/// The holder comes and goes, and the button in it dips when pressed.
Animator& AddHolder(GameObject& sheet, float x) {
    return AddEndAnimator(sheet.AddInactiveChild("Holder", {x, kButtonY}), kButtonDelay);
}

void AddButtons(GameObject& sheet, EndController& end) {
    // The order is that of the Buttons struct: video, plain, decline. The plain button appears
    // alone and is centred. The other two appear together, spanning -62 to 294 and -296 to -72,
    // which leaves a gap of 10.
    end.btns = {&AddHolder(sheet, 116), &AddHolder(sheet, 0), &AddHolder(sheet, -184)};
    AddIconTextButton(end.btns.video->Object(), SNACKVOLT_CLICK(end, EndController, contVid), Tone::Green,
                      "icon_video", RewardText::kCollect, {}, {356, 104});
    // The caption starts empty because ShowButtons writes it for each offer, according to whether
    // the button pays.
    end.plainCaption = AddTextButton(end.btns.plain->Object(), SNACKVOLT_CLICK(end, EndController, cont),
                                     Tone::Green, {}, {})
                           .caption;
    AddTextButton(end.btns.decline->Object(), SNACKVOLT_CLICK(end, EndController, loose), Tone::Teal,
                  PopupText::kNoThanks, {}, {224, 84});
}

}  // namespace

LevelController& LevelController::AddTo(GameObject& parent) {
    GameObject& root = parent.AddChild("LevelController");
    LevelController& levels = root.Add<LevelController>();
    GameObject& screen = root.AddInactiveChild("EndScreen");
    screen.Add<Layer>(RewardDepth::kLevelEnd);
    EndController& end = *(levels.endScreen = &screen.Add<EndController>());

    GameObject& sheet = AddSprite(screen, "ui_frame", kSheetCentre, kSheetSize).Object();
    sheet.Add<PointerArea>(kSheetSize);
    // The exit takes 0.25 seconds, which has to stay below the 0.33 that Co_Close waits before it
    // deactivates the screen, or the sheet would vanish midway.
    end.sheet = &AddEndAnimator(
        sheet, AnimationClip{0.4f}.Y(sheet, {{0, kSheetAway}, {0.4f, kSheetCentre.y, Ease::OutCubic}}),
        AnimationClip{0.25f}.Y(sheet, {{0, kSheetCentre.y}, {0.25f, kSheetAway, Ease::InBack}}));

    end.costBox = {AddOffer(sheet, Currency::Coins), AddOffer(sheet, Currency::Dollars)};
    AddLevelTrack(sheet, levels);
    // The copy has to exist before the spawners, which take its icons as their targets.
    Balances& balances = Balances::AddCopy(sheet, {140, kHeadY - 10}, 0.72f);
    // The root is the parent here, so the origin has to include the sheet's own offset.
    end.noteSpawnner = NoteSpawnner::AddBoth(root, kSheetCentre + Vec2{-110, 0}, balances);

    end.bars = &sheet.AddInactiveChild("Bars", {0, -22});
    end.progressBar = &AddTrackBar(*end.bars, Tone::Green, IconOf(Currency::Dollars), -150);
    end.rewardBar = &AddTrackBar(*end.bars, Tone::Orange, "ui_gift", 156);
    AddButtons(sheet, end);

    end.cover = &screen.AddInactiveChild("Cover", {}, -1);
    end.cover->Add<BackKeyCatcher>();
    AddBlocker(*end.cover);
    return levels;
}

}  // namespace snackvolt::Sandreef
