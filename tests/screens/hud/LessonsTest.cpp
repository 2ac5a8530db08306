// The tutorial pages that ship, played on the stages that ship.

#include <map>
#include <set>

#include <glm/common.hpp>

#include "StageScreenTest.h"
#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/tables/TableDataManager.h"
#include "core/util/EnumUtil.h"
#include "engine/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/LabelAudit.h"
#include "harness/bot/Bot.h"
#include "match/goals/MissionManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialPages.h"
#include "screens/tutorial/UIMask.h"

namespace snackvolt {
namespace {

// Each taught stage is played with seeds 1 to 8, so that a lesson has to work on several different
// deals and not just on one lucky one.
constexpr int kSeeds = 8;
constexpr int kEaterStage = 323;

// The cast is unchecked, so the running game must have been launched with a SilentAudio as its
// audio device.
SilentAudio& Speaker() {
    return static_cast<SilentAudio&>(*Engine::Current().GetDevices().audio);
}

/// Something that a page says its swap will do: a number that goes up in the course of the turn.
using Promise = std::function<int()>;

// Counts afresh at each call and holds nothing of the board. PlayTaughtSwap compares a reading
// from before the swap with later ones, so pieces of the type that are already there do no harm.
Promise Makes(ItemType type) {
    return [type] { return Item::Count(type); };
}
// The count is negated because a promise must rise to be kept: when the one piece on the board
// goes, the number climbs from -1 to 0.
Promise SetsOff(ItemType type) {
    return [type] { return -Item::Count(type); };
}
// What is left of a goal shrinks as pieces are collected, so it is negated as well: 9 left, then
// 6, reads as -9, then -6. A stage without such a goal gives 0 before and after, which never
// counts as a rise, so the lesson fails.
Promise Collects(MissionKind kind) {
    return [kind] {
        const std::vector<MissionInfo>& goals = MissionManager::Instance().List_MsInfo_PC;
        const auto goal = std::ranges::find(goals, kind, &MissionInfo::kind);
        return goal != goals.end() ? -goal->count : 0;
    };
}
// PlayTaughtSwap makes the speaker forget what it has played before it takes the first reading, so
// only a sound of the taught turn can raise this number. The lambda keeps the bare pointer, so the
// name must outlive it, as a string literal does.
Promise Sounds(const char* clip) {
    return [clip] { return Speaker().TimesPlayed(clip); };
}
/// The piece is written as in a stage's picture.
Promise Brings(const char* piece, Point cell) {
    // The comparison turns into 0 or 1. The cell must not show the piece before the swap, or the
    // number starts at 1 and can't go up.
    return [=] { return WordFor(Player::CellAt(cell)) == piece; };
}

/// By stage, for each of its taught swaps in turn.
const std::map<int, std::vector<Promise>> kPromises = {
    {1, {Collects(MissionKind::Red)}},
    {2, {Makes(ItemType::Line_X), SetsOff(ItemType::Line_X)}},
    {3, {Makes(ItemType::Butterfly), Sounds("butterfly_ready")}},
    {4, {Makes(ItemType::Bomb), SetsOff(ItemType::Bomb)}},
    {5, {Makes(ItemType::Line_C), SetsOff(ItemType::Line_C)}},
    {6, {Makes(ItemType::Rainbow), SetsOff(ItemType::Rainbow)}},
    {8, {SetsOff(ItemType::Line_Y)}},
    {9, {Collects(MissionKind::Wafer)}},
    {11, {Makes(ItemType::Line_Y)}},
    {13, {Sounds("line_ready")}},
    {15, {Sounds("butterfly_ready")}},
    {16, {SetsOff(ItemType::Bomb)}},
    {17, {Collects(MissionKind::Bread)}},
    {19, {Makes(ItemType::Line_X)}},
    {20, {Sounds("rainbow_rainbow")}},
    {25, {Collects(MissionKind::StrawberryCake)}},
    {34, {Collects(MissionKind::IceCage)}},
    {43, {Collects(MissionKind::Donut)}},
    {52, {Collects(MissionKind::LollyCage)}},
    {61, {Brings(":Misson_Food3", {6, 2})}},
    {71, {Collects(MissionKind::Jam)}},
    {81, {Collects(MissionKind::Spiral)}},
    {91, {Makes(ItemType::Misson_Food6)}},
    {101, {Collects(MissionKind::IceCream)}},
    {112, {Brings("B", {3, 3})}},
    {123, {[] { return MatchManager::Instance().m_StepType == StepType::ConveyerBelt; }}},
    {134, {Collects(MissionKind::TimeBomb)}},
    {145, {Collects(MissionKind::Bear)}},
    {156, {Collects(MissionKind::Cracker)}},
    {167, {Sounds("bigBauble_destroy1")}},
    {190, {SetsOff(ItemType::Mystery)}},
    {202, {Collects(MissionKind::Stele)}},
    {214, {Collects(MissionKind::Bottle)}},
    {226, {SetsOff(ItemType::Chameleon)}},
    {238, {Collects(MissionKind::S_Tree)}},
    {250, {Sounds("mcolor")}},
    {262, {Sounds("owl")}},
    {274, {[] { return Item::Count(ItemType::Line_X) + Item::Count(ItemType::Line_Y); }}},
    {286, {Sounds("cre_candy2")}},
    {298, {Makes(ItemType::Spiral)}},
    {311, {Brings("B", {4, 5})}},
    {kEaterStage, {Sounds("vurevazu_eat")}},
};

// Several pages may belong to one stage, and the set keeps that stage once. It also puts the
// stages in rising order, which the check on the distance between lessons relies on.
std::set<int> TaughtStages() {
    std::set<int> stages;
    for (const TutorialInfo& page : TutorialPages())
        stages.insert(page.m_Stage);
    return stages;
}

/// What a player must be taught before playing with it, as a stage shows it; empty for what needs no lesson.
/// The special pieces are taught by making them, on the first stages, before any stage places one.
std::string LessonOf(PanelType type) {
    using enum PanelType;
    // Types that share a text count as one lesson: a stage that brings both ends of a warp brings
    // one new thing, not two. Some texts, such as "keys" and "jelly bears", are also given by the
    // overload for items, so a panel and its piece are learnt together. The spelling must match in
    // both.
    switch (type) {
        case Default_Full:
        case Default_Empty: return "";
        case Warp_In:
        case Warp_Out: return "warps";
        case Stele:
        case Stele_Hide: return "steles";
        case Cake_A:
        case Cake_B:
        case Cake_C:
        case Cake_D: return "cake";
        case BaubleTree_A:
        case BaubleTree_B:
        case BaubleTree_C:
        case BaubleTree_D: return "bauble tree";
        case Creator_Empty:
        case Creator_Food: return "creators";
        case Creator_Sprial:
        case Creator_TimeBomb:
        case Creator_Food_Sprial:
        case Creator_Food_TimeBomb:
        case Creator_Sprial_TimeBomb:
        case Creator_Key:
        case Creator_Key_Food:
        case Creator_Key_TimeBomb: return "creators of obstacles";
        case FoodArrive: return "food";
        case JellyBearStart: return "jelly bears";
        case Bottle_Cage: return "keys";
        // A type without a case becomes a lesson under its own name, so a newly added panel calls
        // for a taught stage until it is grouped here or excused.
        default: return std::string{EnumUtil::NameOf(type)};
    }
}

std::string LessonOf(ItemType type) {
    using enum ItemType;
    // Asked before the switch, so that all kinds of food fall under the one lesson that FoodArrive
    // also gives.
    if (IsFood(type)) return "food";
    switch (type) {
        case None:
        case Normal:
        case Butterfly:
        case Line_X:
        case Line_Y:
        case Line_C:
        case Bomb:
        case Rainbow: return "";
        case JellyBear: return "jelly bears";
        case Key: return "keys";
        default: return std::string{EnumUtil::NameOf(type)};
    }
}

// Gathers lessons from the layers of each cell, from the pieces placed at the start, from the
// pieces that may drop in later, and from two rules of the stage as a whole.
std::set<std::string> LessonsOf(const Stage& stage) {
    std::set<std::string> lessons;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo)
            lessons.insert(LessonOf(layer.paneltype));
    }
    for (const ItemType type : stage.items)
        lessons.insert(LessonOf(type));
    // These pieces may come into play without standing on the board at the start, so a maximum
    // above 0 is what gives them away. One food type can stand for all of them, since LessonOf
    // gives every food the same text.
    const std::pair<int, ItemType> drops[] = {
        {stage.Donut_MaxExist, ItemType::Donut},         {stage.Spiral_MaxExist, ItemType::Spiral},
        {stage.TimeBomb_MaxExist, ItemType::TimeBomb},   {stage.Mystery_MaxExist, ItemType::Mystery},
        {stage.Chameleon_MaxExist, ItemType::Chameleon}, {stage.Key_MaxExist, ItemType::Key},
        {stage.Bear_MaxExist, ItemType::JellyBear},      {stage.food_MaxExist, ItemType::Misson_Food1}};
    for (const auto& [most, type] : drops) {
        if (most > 0) lessons.insert(LessonOf(type));
    }
    if (stage.isUseGravity) lessons.insert("gravity");
    if (stage.missionType == MissionType::Score) lessons.insert("score");
    // Things that need no lesson have all put the same blank entry in the set. Left in, it would
    // be counted as a mechanic of its own.
    lessons.erase("");
    return lessons;
}

// Drives the shipped tutorials the way a player would. FollowPages waits for a page, checks its
// layout, then makes the swap it teaches or presses the button for the next one, until the
// tutorial ends.
class LessonsTest : public StageScreenTest {
protected:
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

    // The streams are seeded before the stage starts, so that the pieces dealt at the start
    // already depend on the seed.
    static void Open(int stage, int seed) {
        Random::SeedStreams(seed);
        Start(DataManager::LoadStage(stage), stage);
    }

    /// False when the tutorial has ended instead.
    static bool AwaitPage() {
        // Waits for either outcome, as the tutorial may end where another page could have come.
        // The short wait afterwards gives the page time to settle before its layout is measured.
        EXPECT_TRUE(Player::WaitUntil([] { return Tutorial().Root->IsActive() || !Tutorial().isTutorial; }));
        Player::Wait(0.2);
        return Tutorial().isTutorial;
    }

    // Compares each sprite of the talk box with each active light of the page, so the text can't
    // hide a cell or button that the player is told to look at.
    static void ExpectLightsUncovered() {
        for (const SpriteRenderer* part : Tutorial().TalkBox->FindAllInChildren<SpriteRenderer>()) {
            const Affine place = part->Object().LocalToWorld();
            // The pivot is a fraction of the size, measured from the lower corner: with a pivot of
            // 0.5 and a width of 100, the sprite runs from -50 to 50 before it is placed in the
            // world.
            const Vec2 corner = place.Apply(-part->pivot * part->Size());
            const Vec2 opposite = place.Apply((1.0f - part->pivot) * part->Size());
            // A mirrored object swaps its corners when it is placed, so the smaller and larger
            // coordinates are sorted out again for the rectangle.
            const Rect cover{glm::min(corner, opposite), glm::max(corner, opposite)};
            for (const UIMask* light : Tutorial().Root->FindAllInChildren<UIMask>()) {
                EXPECT_FALSE(light->Object().IsActive() && cover.Overlaps(light->Bounds()))
                    << "text " << Tutorial().CurrentInfo->m_TextTableIndex;
            }
        }
    }

    // Swaps the first two cells of the list, so a page must list its touchable pair before the
    // cells that are merely lit.
    static void PlayTaughtSwap(const std::vector<BoardInfo>& cells, const Promise& promise) {
        const int moves = Match().m_CSD.limit_Move;
        Speaker().ForgetPlayed();
        const int before = promise();
        Swap(cells[0].coordinate, cells[1].coordinate);
        bool kept = false;
        ASSERT_TRUE(Player::WaitUntil([&] {
            // Looked at on every poll and remembered, because the result may be gone by the end of
            // the turn. A bomb that is made and then caught in a cascade takes the count from 0 to
            // 1 and back to 0, and the promise was still kept.
            kept = kept || promise() > before;
            return Match().IsWaitingForMove();
        }));
        // The board also waits for a move after a refused swap, so the wait above can't tell the
        // two apart. The spent move can.
        ASSERT_EQ(Match().m_CSD.limit_Move, moves - 1) << "the swap was refused";
        EXPECT_TRUE(kept) << "the swap didn't do what its page says";
    }

    /// Does what each opening page asks, to the end of the tutorial.
    static void FollowPages(int stage) {
        std::size_t swaps = 0;
        // A failed ASSERT in PlayTaughtSwap leaves only that function, so the loop has to look for
        // the failure itself or it would go on with a page that was never completed.
        while (!HasFatalFailure() && AwaitPage()) {
            const TutorialInfo& page = *Tutorial().CurrentInfo;
            SCOPED_TRACE("page " + std::to_string(page.m_Page));
            ExpectLightsUncovered();
            // Two touchable cells mark a page that teaches a swap. Only such pages use up a
            // promise, so the list in kPromises follows the order of the swaps and not the page
            // numbers; at() throws when a stage or one of its swaps has no entry.
            if (std::ranges::count(page.List_MaskBoard, true, &BoardInfo::touch) == 2) {
                PlayTaughtSwap(page.List_MaskBoard, kPromises.at(stage).at(swaps++));
            } else {
                Player::Tap("TutorialManager.OnClick_Next");
                Player::Wait(0.3);
            }
        }
    }
};

TEST_F(LessonsTest, EveryTutorialCanBeFollowedOnAnySeedAndLeavesTheStageToThePlayer) {
    for (const int stage : TaughtStages()) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("stage " + std::to_string(stage) + ", seed " + std::to_string(seed));
            Open(stage, seed);
            ASSERT_TRUE(Tutorial().isTutorial);
            ASSERT_NO_FATAL_FAILURE(FollowPages(stage));
            EXPECT_TRUE(Match().IsWaitingForMove());
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Walks the route from stage 1 and remembers every lesson met so far. What a stage adds to that
// must be a single thing, and the stage must have a tutorial.
TEST_F(LessonsTest, EachMechanicArrivesAloneOnATaughtStageAndTheNextFollowsSoon) {
    const std::set<int> taught = TaughtStages();
    std::set<std::string> known;
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        std::vector<std::string> fresh;
        // The algorithm needs both inputs sorted, which two sets are. If a stage holds food and
        // keys and food is known, only keys remain.
        std::ranges::set_difference(LessonsOf(DataManager::LoadStage(number)), known,
                                    std::back_inserter(fresh));
        if (fresh.empty()) continue;
        const std::string brings = testing::PrintToString(fresh);
        EXPECT_TRUE(taught.contains(number)) << "stage " << number << " brings " << brings << " untaught";
        EXPECT_EQ(fresh.size(), 1u) << "stage " << number << " brings " << brings;
        // Added even when the checks above have failed, so that one untaught mechanic is reported
        // at its first stage and not again at each later one.
        known.insert(fresh.begin(), fresh.end());
    }

    // After the first stages, which teach something nearly every time, a lesson comes every 8 to 15 stages.
    constexpr int kFirstStages = 20;
    int previous = 0;
    for (const int stage : taught) {
        // Both ends of a gap must lie beyond the first stages. With lessons on 20, 25 and 34, the
        // step from 20 to 25 is passed over and the one from 25 to 34, which is 9, is judged.
        if (stage > kFirstStages && previous > kFirstStages) {
            EXPECT_GE(stage - previous, 8) << stage;
            EXPECT_LE(stage - previous, 15) << stage;
        }
        previous = stage;
    }
}

TEST_F(LessonsTest, TheFirstFullVurevAzuIsShownWhereverItIsAndATapEndsItsPage) {
    int shown = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Open(kEaterStage, seed);
        FollowPages(kEaterStage);
        // With the opening pages done, a bot plays on until the tutorial starts again of its own
        // accord or the stage is over.
        for (Bot bot{1}; !Tutorial().isTutorial && !Player::IsStageOver(); Player::Wait(0.1)) {
            bot.Move();
            Player::PlayOut();
        }
        // On some seeds the stage ends before a piece is full. Such a seed proves nothing and is
        // passed over; the count after the loop makes sure that not all of them were.
        if (!AwaitPage()) continue;

        ++shown;
        ExpectLightsUncovered();
        // The page's first lit cell tells where the full piece stands on this seed, so no position
        // is written into the test.
        Player::TapCell(Tutorial().CurrentInfo->List_MaskBoard.front().coordinate);
        Player::Wait(0.3);
        EXPECT_FALSE(Tutorial().isTutorial);
        EXPECT_EQ(Match().m_TouchState, TouchState::VurevAzuDrop);
    }
    EXPECT_GT(shown, 0) << "the stage is always over before one is full";
}

// Opens each page directly in each of the six languages, on one plain stage and without playing up
// to it, and audits the labels then on screen.
TEST_F(LessonsTest, EveryPageFitsInEveryLanguage) {
    using enum TableDataManager::Language;
    Start(StageFrom({}));
    for (const auto language : {EN, JA, ZH_TW, ZH_CN, DE, FR}) {
        TableDataManager::Instance().currentLanguage = language;
        for (const TutorialInfo& page : TutorialPages()) {
            ASSERT_TRUE(Tutorial().Tutorial_Start(page.m_Stage, page.m_Page, page.m_Page));
            Player::Wait(0.2);
            EXPECT_THAT(AuditLabels(), testing::IsEmpty()) << "text " << page.m_TextTableIndex;
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace snackvolt
