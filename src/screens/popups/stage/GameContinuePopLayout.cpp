/*
 * Builds the popup that offers to go on with a lost stage and hands its changeable parts to
 * GameContinuePop as plain pointers. PerksOf lists what each continue type brings, AddOfferPicture
 * turns one list into a picture, and AddContinueButtons lays out the ways to accept. Pictures and
 * buttons are built up front, stacked in the same places; choosing which to show is left to the
 * component. Texts given as {} start empty.
 */
#include <vector>

#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/stage/GameContinuePop.h"

namespace snackvolt {

using namespace Kit;

namespace {

/// One thing that a continue brings.
struct Perk {
    // Sprite name, as AddIcon takes it.
    const char* picture;
    // Drawn over the picture. Empty for the bonus pieces, which show the icon alone.
    const char* amount;
    // A PopupText row, not the text itself.
    int caption;
};

constexpr Perk kMoves{"ui_round_teal", "+5", PopupText::kExtraMoves};
constexpr Perk kBomb{"item_bomb_01", "", PopupText::kBonusPiece};
constexpr Perk kRainbow{"item_rainbow", "", PopupText::kBonusPiece};
constexpr Perk kLongerFuses{"Mission_TimeBomb", "+5", PopupText::kDelayBombs};

// The type indexes the table directly with no range check, so it must lie in 0 to kContinueTypes -
// 1. Types 3 and 4 have no perks and give an empty list. The order of entries is the order from
// left to right in the picture.
std::vector<Perk> PerksOf(int continueType) {
    const std::vector<Perk> perks[GameContinuePop::kContinueTypes] = {
        {kMoves}, {kMoves, kBomb}, {kMoves, kBomb, kRainbow}, {}, {}, {kLongerFuses}, {kMoves, kLongerFuses}};
    return perks[continueType];
}

// Returns the parent of all the perks, so that one SetActive call can show or hide the whole
// offer. With an empty list it still returns an object, just without children, which keeps every
// slot of continuelist non-null.
GameObject& AddOfferPicture(GameObject& parent, int continueType) {
    GameObject& picture = parent.AddChild("Offer");
    const std::vector<Perk> perks = PerksOf(continueType);
    const int count = static_cast<int>(perks.size());
    // One perk gets a pitch of 460 and two get 230 each, while three use 156, a little more than
    // 460 / 3. The max keeps an empty list from dividing by zero.
    const float pitch = count == 3 ? 156 : 460.0f / std::max(count, 1);
    const float side = count == 1 ? 150 : 120;
    for (int index = 0; index < count; ++index) {
        GameObject& perk =
            picture.AddChild("Perk", GridPosition(index, count, count, {pitch, 0}) + Vec2{0, 26});
        AddRays(perk, {}, side * 1.7f, kWhite);
        AddIcon(perk, perks[index].picture, {}, side);
        AddText(perk, perks[index].amount, Outlined(side * 0.48f, RimOf(Tone::Teal)), {-2, 6});
        // The caption hangs below the icon, at -96 for a side of 120, and is 12 narrower than the
        // pitch so that neighbouring captions don't touch: 144 wide with three perks.
        AddText(perk, perks[index].caption, Ink(27), {0, -side / 2 - 36}, {pitch - 12, 64});
        // The perks appear one after another, with 0.2, 0.32 and 0.44 as their values.
        PopIn(perk, 0.2f + 0.12f * index);
    }
    return picture;
}

// The three buttons share one place, one size and one handler, so Click_Continue can't tell from
// the click which was pressed and has to work out the payment itself. They must not be shown
// together.
void AddContinueButtons(GameObject& body, GameContinuePop& pop) {
    const Click click = SNACKVOLT_CLICK(pop, GameContinuePop, Click_Continue);
    const Vec2 position{0, -150};
    const Vec2 size{470, 112};

    const ButtonParts free = AddTextButton(body, click, Tone::Green, {}, position, size);
    // The turn goes on the label's parent rather than on the label, so that the tag tilts as one
    // piece with its text.
    AddTag(*free.object, PopupText::kFree, {165, 52}, 130).Object().Parent()->localRotation = -8;
    pop.continueFree = free.object;
    pop.continueFree_Label = free.caption;

    const ButtonParts video = AddIconTextButton(body, click, Tone::Purple, "icon_video", {}, position, size);
    pop.continueAds = video.object;
    pop.continueAds_Label = video.caption;

    const ButtonParts gold = AddPriceButton(body, click, Tone::Green, {}, position, size);
    pop.continueGold = gold.object;
    pop.continueGold_Label = gold.caption;
    pop.continueGold_Price = gold.price;
}

}  // namespace

void BuildGameContinuePop(GameObject& popup) {
    auto& pop = popup.Add<GameContinuePop>();
    GameObject& body = Banner_Pop::AddTo(popup);
    AddFrame(body, {kFrameWidth, 760}, PopupText::kKeepPlaying);
    // The gold counter stands above the frame: the frame reaches 380 up from its middle, and the
    // panel's lower edge is at 465.
    pop.nowgold = &AddCounter(AddPanel(body, {0, 520}, {290, 110}), "ui_gold", {10, 4}, 210);
    pop.infotxt = &AddText(body, {}, Outlined(40, RimOf(Tone::Red)), {0, 248}, {490, 64});

    GameObject& well = AddWell(body, {0, 65}, {490, 270});
    // The slot number is the continue type, so continuelist can be indexed with continueType
    // directly.
    for (int type = 0; type < GameContinuePop::kContinueTypes; ++type)
        pop.continuelist[type] = &AddOfferPicture(well, type);

    AddContinueButtons(body, pop);
    pop.endgame = AddTextButton(body, SNACKVOLT_CLICK(pop, GameContinuePop, Click_EndGame), Tone::Red, {},
                                {0, -265}, {300, 88})
                      .caption;

    // The tap area itself is kept as Specialicon, and the panel, gift and text are its children,
    // so hiding it takes the whole offer away. It lies below the frame, from -440 down to -600.
    pop.Specialicon =
        &AddTapArea(body, SNACKVOLT_CLICK(pop, GameContinuePop, SpecialiconClick), {0, -520}, {500, 160})
             .Object();
    GameObject& offer = AddPanel(*pop.Specialicon, {}, {500, 160});
    AddPrize(offer, "ui_gift", {-160, 6}, 112);
    AddText(offer, PopupText::kOffer, Outlined(44, RimOf(Tone::Purple)), {65, 6}, {300, 80});
}

}  // namespace snackvolt
