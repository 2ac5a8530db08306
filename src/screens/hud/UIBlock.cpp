/*
 * Darkens and blocks the screen around the board with two shades, and shows a hint panel with a
 * picture and a text. AddTo builds all of it inactive; Show fills the hint and then activates the
 * object, and OnEnable fits the shades to the current stage.
 */
#include "screens/hud/UIBlock.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/Screen.h"
#include "engine/graphics/Layer.h"
#include "match/MatchManager.h"
#include "screens/hud/HudLayout.h"
#include "screens/kit/Kit.h"

namespace snackvolt {
namespace {

SpriteRenderer& AddDarkness(GameObject& parent, float rotation) {
    SpriteRenderer& darkness = AddSprite(parent, "hud_shade", {}, kDesignSize);
    darkness.color = Kit::kBackdrop;
    darkness.Object().localRotation = rotation;
    // The area is as large as the shade, so the pointer is taken exactly where the screen is dark.
    darkness.Object().Add<PointerArea>(kDesignSize);
    return darkness;
}

}  // namespace

UIBlock& UIBlock::AddTo(GameObject& parent) {
    GameObject& object = parent.AddInactiveChild("UI_Block");
    object.Add<Layer>(HudLayout::kBlockerDepth);
    UIBlock& block = object.Add<UIBlock>();
    block.Top_spr = &AddDarkness(object, 0);
    block.Bottom_spr = &AddDarkness(object, 180);

    GameObject& hint = Kit::AddPanel(object, {0, 470}, {696, 176});
    AddSprite(hint, "ui_disc", {-258, 4}, Vec2{128});
    block.m_HintPicture = &AddIcon(hint, {}, {-258, 6}, 100);
    block.m_HintText = &AddLabel(hint, {}, Kit::Ink(36), {66, 4}, {490, 130});
    Kit::PopIn(hint);
    return block;
}

void UIBlock::Show(Sprite picture, int hintRow) {
    m_HintPicture->sprite = picture;
    m_HintText->text = LocalText(hintRow);
    Object().SetActive(true);
}

void UIBlock::Hide() {
    Object().SetActive(false);
}

// The shades are placed here and not in AddTo because the empty rows at the top and bottom differ
// between stages.
void UIBlock::OnEnable() {
    const MatchManager& match = MatchManager::Instance();
    // Gives the screen height of a row's upper edge. Row 0 is centred on the game field, so its
    // edge is half a cell above that, and with two empty rows the edge of row 2 is 1.5 cells below
    // it.
    const auto screenYAboveRow = [&match](int row) {
        const float y =
            match.GameField->Position().y + MatchDefine::BoardHeight * (0.5f - static_cast<float>(row));
        return GameManager::Instance().MatchCamera->ToScreen({0, y}).y;
    };
    // A shade is positioned by its centre, so half its height is added to rest its lower edge on
    // the board. The bottom shade does the reverse, from the upper edge of the first empty row
    // under the board.
    Top_spr->Object().localPosition.y = screenYAboveRow(match.TopEmptyCnt) + Top_spr->Size().y / 2;
    Bottom_spr->Object().localPosition.y =
        screenYAboveRow(MatchDefine::MaxY - match.BottomEmptyCnt) - Bottom_spr->Size().y / 2;
}

}  // namespace snackvolt
