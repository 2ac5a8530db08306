/*
 * Builds the widgets of the truck popups on the object that each builder is given. Each builder
 * adds a PausePop and hands its resumeClick to the button that closes the popup. Three of them
 * share AddShowcase, and two of these leave the picture empty there, because a TruckPortrait fills
 * in picture and name from the truck table whenever the popup is enabled.
 */
#include "screens/carport/TruckPopups.h"

#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "screens/carport/CarPortTexts.h"
#include "screens/carport/CarPortTruck.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/result/GameResultPop.h"
#include "screens/popups/stage/PausePop.h"

namespace snackvolt {

using namespace Kit;

namespace {

// The names follow one another in grade order and grades start at 1, so grade 1 gives
// kFirstTruckName itself and grade 3 gives kFirstTruckName + 2.
int NameOfGrade(int grade) {
    return CarPortText::kFirstTruckName + grade - 1;
}

/// Puts a truck's picture and name on a prize each time it is shown.
class TruckPortrait final : public Component {
public:
    /// `row` says which row of the truck table.
    TruckPortrait(Prize prize, int (*row)()) : m_Prize(prize), m_Row(row) {}

private:
    // The row is looked up again on each showing, so the popup follows changes made since the last
    // one. Without such a row the picture and the text stay as they were.
    void OnEnable() override {
        const FoodTruckinfo* truck = RowAt(TableDataManager::Instance().m_Foodtruck, m_Row());
        if (truck == nullptr) return;
        m_Prize.picture->sprite = std::to_string(truck->grade);
        m_Prize.amount->text = LocalText(NameOfGrade(truck->grade));
    }

    Prize m_Prize;
    // A plain function pointer takes only lambdas without captures, so the row has to be a
    // constant or come from something reachable globally.
    int (*m_Row)();
};

/// A picture in rays, over a card of text and an OK button.
Prize AddShowcase(GameObject& popup, Header header, int title, Sprite picture, int text) {
    auto& pop = popup.Add<PausePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    AddFrame(body, {kFrameWidth, 820}, title, header);
    const Prize prize = AddPrize(body, picture, {0, 160}, 256);
    AddText(AddCard(body, {0, -130}, {504, 160}), text, Ink(29), {0, 3}, {456, 130});
    AddTextButton(body, SNACKVOLT_CLICK(pop, PausePop, resumeClick), Tone::Green, PopupText::kOk, {0, -288});
    return prize;
}

}  // namespace

void BuildTruckSalePop(GameObject& popup) {
    AddShowcase(popup, Header::RedRibbon, CarPortText::kHappyHour, "gold_05", CarPortText::kHappyHourInfo);
}

void BuildBestTruckPop(GameObject& popup) {
    const Prize prize =
        AddShowcase(popup, Header::TealRibbon, CarPortText::kMyTruck, {}, CarPortText::kMyTruckInfo);
    popup.Add<TruckPortrait>(prize, [] { return 0; });
}

void BuildRewardTruckPop(GameObject& popup) {
    const Prize prize =
        AddShowcase(popup, Header::PurpleRibbon, CarPortText::kNewTruck, {}, CarPortText::kNewTruckInfo);
    AddConfetti(*prize.object, {}).settings.playOnEnable = true;
    // This runs when the popup is shown, not when it is built, so it reads the index that the
    // result popup holds by then.
    popup.Add<TruckPortrait>(prize, [] {
        return Popup_Manager::Instance().Get<GameResultPop>(PopupType::GameResult).rewardtruckindex;
    });
}

void BuildTruckAlbumPop(GameObject& popup) {
    auto& pop = popup.Add<PausePop>();
    GameObject& sheet = Parent_Pop::AddTo(popup).AddChild("Sheet", {0, -30});
    AddFrame(sheet, {640, 1070}, CarPortText::kAlbumTitle, SNACKVOLT_CLICK(pop, PausePop, resumeClick));
    for (int grade = 1; grade <= CarPortTruck::kGrades; ++grade) {
        // Cells of 276 by 226 around cards of 268 by 220 leave gaps of 8 and 6 units.
        const Vec2 place = GridPosition(grade - 1, CarPortTruck::kGrades, 2, {276, 226}) + Vec2{0, -18};
        GameObject& card = AddCard(sheet, place, {268, 220});
        AddGlow(card, {0, 20}, 230);
        // A truck's sprite is named by its grade in digits, as in TruckPortrait.
        AddIcon(card, std::to_string(grade), {0, 24}, 190);
        AddText(card, NameOfGrade(grade), Outlined(26), {0, -74}, {236, 36});
        AddText(AddIcon(card, "ui_star", {-102, 78}, 58).Object(), std::to_string(grade), Outlined(24),
                {0, -1});
    }
}

void BuildTruckTutorialPop(GameObject& popup) {
    auto& pop = popup.Add<PausePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    // There is no backdrop, so this keeps the pointer from the yard from the first frame to the last.
    AddBlocker(popup).Object().localPosition.z = 1;
    Bob(AddSprite(body, "ui_finger", {-60, -90}).Object(), 10);

    GameObject& panel = AddPanel(body, {0, -488}, {690, 300});
    AddChef(panel, Mood::Happy, {-222, -126}, 0.82f);
    AddText(panel, CarPortText::kTutorial, Ink(29), {112, 48}, {400, 150});
    AddTextButton(panel, SNACKVOLT_CLICK(pop, PausePop, resumeClick), Tone::Green, PopupText::kOk, {112, -80},
                  {240, 88});
}

}  // namespace snackvolt
