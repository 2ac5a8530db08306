/*
 * Shows the player's leaderboards and achievements on two pages of one overlay. AddTo builds both
 * pages once and keeps pointers to the labels and bars that change. ShowLeaderboards and
 * ShowAchievements write the current records into them and then call Show, which makes one page
 * visible and the other not. CloseClick only hides the overlay, so the next call reuses the same
 * objects.
 */
#include "screens/popups/standins/GamesScreen.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "engine/text/AbbrevationUtility.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/kit/Kit.h"
#include "screens/popups/map/MapPopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

// Lies between the numbers of the AdCard banner (900) and the purchase dialog (910).
constexpr int kScreenDepth = 905;
constexpr Vec2 kRowSize{540, 128};
constexpr float kRowGap = 150;
constexpr float kIconX = -200;
// Left-aligned text starts at its place, and right-aligned text ends there.
constexpr float kTextLeft = -130;
constexpr float kTextRight = 245;
// Width kept free at the right end of an achievement's bar for a count such as "3/12".
constexpr float kCountWidth = 76;
/// Both pages have room for this many rows, so that either covers the panel under it.
constexpr int kRows = 5;

// The colour and icon of a row's badge.
struct Look {
    Tone tone;
    const char* icon;
};

// One leaderboard row: type goes to GameManager::LeaderBoardId, and name is a MapPopupText row.
struct Board {
    int type;
    int name;
    Look look;
};
// The top-to-bottom order on the page. m_Boards is filled by the same index, so its size has to
// match the number of entries here.
constexpr Board kBoards[] = {
    {GameManager::kScoreLeaderBoard, MapPopupText::kBestScore, {Tone::Teal, "icon_trophy"}},
    {GameManager::kStageLeaderBoard, MapPopupText::kFurthestLevel, {Tone::Green, "icon_map"}},
    {GameManager::kStarLeaderBoard, MapPopupText::kStarsCollected, {Tone::Orange, "icon_star"}},
};

/// In the order of AchievementType.
constexpr Look kKinds[] = {{Tone::Green, "icon_map"},
                           {Tone::Orange, "icon_star"},
                           {Tone::Purple, "icon_skip"},
                           {Tone::Red, "icon_trophy"}};

/// A card with a round badge on its left. Returns the card.
GameObject& AddRow(GameObject& page, float y, Look look) {
    GameObject& card = AddCard(page, {0, y}, kRowSize);
    AddSprite(AddSprite(card, FaceOf("ui_round_", look.tone), {kIconX, 0}).Object(), look.icon, {0, 4});
    return card;
}

/// The frame of one of the two screens, with the line that says where its records are. Returns the page.
GameObject& AddPage(GameObject& body, std::string name, int title, GamesScreen& screen) {
    GameObject& page = body.AddInactiveChild(std::move(name));
    constexpr float kHeight = 330 + kRows * kRowGap;
    AddFrame(page, {kFrameWidth + 40, kHeight}, title, SNACKVOLT_CLICK(screen, GamesScreen, CloseClick),
             Header::TealRibbon);
    AddText(page, MapPopupText::kKeptOnThisDevice, kSmallPrint, {0, 105 - kHeight / 2}, {540, 60});
    return page;
}

// The height of a row's middle, with row 0 on top. Five rows at a gap of 150 give 320, 170, 20,
// -130 and -280; the 20 moves the whole block up a little.
float RowY(int row) {
    return (kRows - 1) * kRowGap / 2 - row * kRowGap + 20;
}

}  // namespace

GamesScreen& GamesScreen::AddTo(GameObject& parent) {
    // Created inactive, so the overlay stays hidden until Show. Show switches this object, which
    // takes the shade, the blocker and the back key with it.
    GameObject& object = parent.AddInactiveChild("GamesScreen");
    GamesScreen& screen = object.Add<GamesScreen>();
    object.Add<Layer>(kScreenDepth);
    object.Add<BackKeyCatcher>([&screen] { screen.CloseClick(); });
    AddShade(object, kBackdrop);
    AddBlocker(object);
    GameObject& body = object.AddChild("Body");
    body.Add<Animator>().AddState("Shown", GrowIn(body));

    // The leaderboards stand under a trophy.
    GameObject& leaderboards =
        *(screen.m_Leaderboards = &AddPage(body, "Leaderboards", MapPopupText::kLeaderboard, screen));
    // The trophy takes the first two rows and sits halfway between them, at 245. The boards
    // therefore begin at row 2 and end at row 4.
    AddPrize(leaderboards, "ui_trophy", {0, (RowY(0) + RowY(1)) / 2}, 170);
    for (int row = 0; row < std::ssize(kBoards); ++row) {
        GameObject& card = AddRow(leaderboards, RowY(row + 2), kBoards[row].look);
        AddText(card, kBoards[row].name, Aligned(Ink(30), TextAlign::Left), {kTextLeft, 0}, {200, 80});
        screen.m_Boards[row] = {kBoards[row].type, &AddText(card, {}, Aligned(kAmount, TextAlign::Right),
                                                            {kTextRight, 0}, {170, 60})};
    }

    // They stand under the count of all.
    GameObject& achievements =
        *(screen.m_Achievements = &AddPage(body, "Achievements", MapPopupText::kAchievements, screen));
    // The summary takes row 0, which is why the kinds start at row 1.
    screen.m_Summary =
        &AddText(AddWell(achievements, {0, RowY(0)}, kRowSize), {}, Ink(30), {0, 2}, {500, 100});
    constexpr float kGoalWidth = kTextRight - kTextLeft;
    // Goal text above, bar and count below, all within 375. The bar gets 375 - 76 - 10 = 289 and
    // runs from -130 to 159, and the count starts at 169.
    constexpr float kBarWidth = kGoalWidth - kCountWidth - 10;
    for (int kind = 0; kind < std::ssize(kKinds); ++kind) {
        GameObject& card = AddRow(achievements, RowY(kind + 1), kKinds[kind]);
        screen.m_Kinds[kind] = {
            .goal = &AddText(card, {}, Aligned(Ink(29), TextAlign::Left), {kTextLeft, 24}, {kGoalWidth, 44}),
            .progress = &AddBar(card, Tone::Green, {kTextLeft + kBarWidth / 2, -24}, kBarWidth),
            .count =
                &AddText(card, {}, Aligned(Ink(28), TextAlign::Right), {kTextRight, -24}, {kCountWidth, 36})};
    }
    return screen;
}

// The object's own active flag is the only record of whether the screen is open.
bool GamesScreen::IsShowing() const {
    return Object().IsActiveSelf();
}

void GamesScreen::ShowLeaderboards(std::vector<Best> bests) {
    for (const BoardRow& row : m_Boards) {
        // Matches by leaderboard id, so the order of bests doesn't matter. A board without an
        // entry shows 0.
        const auto best = std::ranges::find(bests, GameManager::LeaderBoardId(row.type), &Best::leaderboard);
        // A leaderboard shows a score whole.
        row.best->text = std::to_string(best == bests.end() ? 0 : best->value);
    }
    Show(*m_Leaderboards);
}

// Takes the ids of the achievements won and compares them with the table. Each kind gets one row
// with its next goal, its share won and its count.
void GamesScreen::ShowAchievements(std::vector<std::string> won) {
    const auto& rows = TableDataManager::Instance().m_achivement;
    const auto isWon = [&won](const GPGSAchivement& row) {
        return std::ranges::find(won, GameManager::AchievementId(row.index)) != won.end();
    };
    int wonInAll = 0;
    for (int kind = 0; kind < std::ssize(m_Kinds); ++kind) {
        // The index is cast straight to AchievementType, so kKinds, m_Kinds and the goal texts
        // must all follow the order of that enum.
        const auto type = static_cast<AchievementType>(kind);
        std::vector<const GPGSAchivement*> ofKind;
        for (const GPGSAchivement& row : rows)
            if (row.type == type) ofKind.push_back(&row);
        const auto wonOfKind =
            static_cast<int>(std::ranges::count_if(ofKind, [&](auto* row) { return isWon(*row); }));
        wonInAll += wonOfKind;
        // The next goal is the first one not won in table order, even if later ones are. With five
        // rows of which the first and third are won, the goal is the second, the bar stands at 0.4
        // and the count reads "2/5".
        const auto next = std::ranges::find_if(ofKind, [&](auto* row) { return !isWon(*row); });

        const KindRow& shown = m_Kinds[kind];
        // The goal texts are found by adding the kind to kFirstGoal, so their rows must be
        // consecutive.
        shown.goal->text = next == ofKind.end()
                               ? LocalText(MapPopupText::kAllWon)
                               : LocalText(MapPopupText::kFirstGoal + kind,
                                           AbbrevationUtility::AbbreviateNumber((*next)->value));
        // A kind without rows shows a full bar instead of dividing by zero.
        shown.progress->fillAmount = ofKind.empty() ? 1 : static_cast<float>(wonOfKind) / ofKind.size();
        shown.count->text = std::to_string(wonOfKind) + "/" + std::to_string(ofKind.size());
    }
    m_Summary->text = LocalText(MapPopupText::kAchievementsWon, wonInAll, rows.size());
    Show(*m_Achievements);
}

// Expects one of the two stored pages, since they are told apart by address. Call it after the
// texts are written, so that the page opens with current values.
void GamesScreen::Show(GameObject& page) {
    SoundManager::Instance().PlayEffect("popup");
    m_Leaderboards->SetActive(&page == m_Leaderboards);
    m_Achievements->SetActive(&page == m_Achievements);
    Object().SetActive(true);
}

void GamesScreen::CloseClick() {
    // Closing an already hidden screen does nothing, not even play the click sound.
    if (!IsShowing()) return;
    SoundManager::Instance().PlayEffect("button_click");
    Object().SetActive(false);
}

}  // namespace snackvolt
