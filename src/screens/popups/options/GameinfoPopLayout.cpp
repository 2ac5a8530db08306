/*
 * Describes the how-to-play lessons as small boards and builds one page from each. A lesson's
 * place in the table decides its page number and both of its texts, so the table and the rows of
 * the text table have to stay in the same order. All pages share the frame, page number and
 * button, which are built once outside them.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/options/GameinfoPop.h"
#include "screens/popups/options/Lesson.h"
#include "screens/popups/options/OptionTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

// clang-format off
const Lesson kLessons[] = {
    {.rows = {"gbyop",
              "pgRyb",
              "yRbRg",
              "opgbo"}, .from = {2, 1}, .to = {2, 2}, .emblem = "item_01"},
    {.rows = {"rbyop",
              "pyGrb",
              "GGbGy",
              "oprbo"}, .from = {2, 1}, .to = {2, 2}, .emblem = "item_liney_03", .makesEmblem = true},
    {.rows = {"rbyog",
              "gPPrb",
              "yPoPg",
              "orgby"}, .from = {3, 2}, .to = {2, 2}, .emblem = "item_butterfly_05", .makesEmblem = true},
    {.rows = {"rBygp",
              "gBprg",
              "BoBBy",
              "ypgro"}, .from = {0, 2}, .to = {1, 2}, .emblem = "item_bomb_04", .makesEmblem = true},
    {.rows = {"rbOgp",
              "gOpOb",
              "brOyg",
              "ypObr"}, .from = {2, 0}, .to = {2, 1}, .emblem = "item_cross_06", .makesEmblem = true},
    {.rows = {"rbgop",
              "pgYrb",
              "YYbYY",
              "oprgo"}, .from = {2, 1}, .to = {2, 2}, .emblem = "item_rainbow", .makesEmblem = true},
    {.rows = {"rBYOp",
              "PGRYB",
              "Y=*OG",
              "OPGBR"}, .from = {1, 2}, .to = {2, 2}, .emblem = "Mission_LB"},
    {.rows = {"gbyop",
              "pyRgb",
              "yRbRg",
              "o###y"}, .from = {2, 1}, .to = {2, 2}, .emblem = "panel_bread_01"},
    {.rows = {"rbfop",
              "pyGrb",
              "yGbop",
              "opGby"}, .from = {1, 2}, .to = {2, 2}, .emblem = "Food_01"},
};
// clang-format on

GameObject& AddPage(GameObject& body, int index) {
    // Pages start inactive and lie on top of one another; GameinfoPop::nowpageSetting then
    // switches on the current one.
    GameObject& page = body.AddInactiveChild("Page");
    const Lesson& lesson = kLessons[index];
    // A lesson's moves are given as column and row, counted from zero at the top left. In the
    // first lesson, {2, 1} is the R in "pgRyb" and {2, 2} the b in "yRbRg"; swapping them turns
    // the lower row into "yRRRg", a match of three.
    AddLessonBoard(page, lesson, {0, 178});

    GameObject& card = AddCard(page, {0, -140}, {530, 214});
    // Texts are found by offset: the third lesson, index 2, uses kFirstLesson + 2 here and
    // kFirstLessonTitle + 2 for its title. Inserting a lesson in the middle shifts the texts of
    // those after it.
    AddText(card, OptionText::kFirstLesson + index, Ink(28), {62, -28}, {370, 120});
    AddText(card, OptionText::kFirstLessonTitle + index, Outlined(36), {62, 64}, {370, 48});
    AddIcon(AddIcon(card, "ui_disc", {-190, 2}, 124).Object(), lesson.emblem, {0, 4}, 84);
    return page;
}

}  // namespace

void BuildGameinfoPop(GameObject& popup) {
    auto& pop = popup.Add<GameinfoPop>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.title = AddFrame(body, {630, 960}, {}, SNACKVOLT_CLICK(pop, GameinfoPop, BackButtonClick)).title;
    // Pages are added in table order, so an index into infopage is also the lesson's index, and
    // nowpage + 1 is the number shown.
    for (int index = 0; index < std::ssize(kLessons); ++index)
        pop.infopage.push_back(&AddPage(body, index));
    pop.nowpagelabel = &AddText(body, {}, Ink(30, kFadedInk), {0, -276}, {120, 40});
    // One button serves every page, and NextPage decides whether a press turns the page or closes
    // the popup.
    pop.nextlabel =
        AddTextButton(body, SNACKVOLT_CLICK(pop, GameinfoPop, NextPage), Tone::Green, {}, {0, -360}).caption;
}

}  // namespace snackvolt
