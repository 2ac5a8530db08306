/*
 * Plays taps, keys, drags and scrolling into four widgets through Player and checks what comes
 * back in callbacks, shown texts and drawn pixels. Every test hangs its widget under Root(), acts
 * as the player would, then reads the widget's state or samples the picture. Coordinates have y
 * pointing up, and calls within a test build on one another, since strokes, text and scroll
 * position carry over.
 */
#include <gmock/gmock.h>

#include "PictureTest.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/ScratchSurface.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using WidgetTest = PictureTest;

TEST_F(WidgetTest, AToggleReportsOnlyThePlayersFlips) {
    std::vector<bool> changes;
    Toggle& toggle = AddToggle(Root(), "Sound", {"test_green", "test_red"}, {}, true,
                               [&](bool on) { changes.push_back(on); });
    Player::Tap("Sound");
    EXPECT_EQ(At({}), kRedPixel);
    // Setting the state from code redraws the toggle but runs no callback, so the list still holds
    // just the false from the tap.
    toggle.SetOn(true);
    EXPECT_EQ(At({}), kGreenPixel);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(WidgetTest, ATextInputEditsWholeLettersWhileItHasTheKeyboard) {
    TextInput& field = AddTextInput(Root(), "Code", {}, {}, {180, 50}, {});
    std::vector<std::string> submitted;
    field.onSubmit = [&](const std::string& text) { submitted.push_back(text); };
    field.characterLimit = 4;
    field.accepts = [](char32_t letter) { return letter != U'x'; };
    field.SetPlaceholder("Your code");
    // The field has not been tapped yet, so these letters go nowhere and the placeholder stays.
    Player::Type("lost");
    EXPECT_THAT(Player::Texts(), ElementsAre("Your code"));

    Player::Tap("Code");
    EXPECT_NE(Inked(), Rect{}) << "the caret shows";
    Player::PressKey(Key::Backspace);
    // The x is refused, the line break is dropped and the limit of 4 counts letters, not bytes: a,
    // é, 日 and 本 fit, 語 does not.
    Player::Type("ax\né日本語");
    EXPECT_EQ(field.Text(), "aé日本");
    Player::PressKey(Key::Backspace);
    Player::PressKey(Key::Enter);
    // The first Enter gives up the keyboard, so the second submits nothing.
    Player::PressKey(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("aé日"));

    Player::Tap("Code");
    Player::TapAt({0, 80});
    Player::Type("b");
    EXPECT_THAT(Player::Texts(), ElementsAre("aé日"));
}

TEST_F(WidgetTest, AScrollViewIsDraggedByItsButtonsGlidesOnAndStopsAtItsEnds) {
    Root().Add<Layer>(10);
    AddShade(Root(), kBlack);
    ScrollView& view = AddScrollView(Root(), {}, {100, 100});
    view.SetContentHeight(1000);
    int clicks = 0;
    AddButton(view.Content(), "Row", "test_red", {0, -500}, Vec2{180, 1000}, [&] { ++clicks; });
    const Vec3& place = view.Content().localPosition;
    EXPECT_EQ(Inked(), Rect::Centred({}, {100, 100}));

    // The press lands on the button, yet the drag scrolls instead of clicking. Content starts at y
    // 50, half the view's height; the pointer adds 80 and the glide must add over 40 more.
    Player::Drag({0, -40}, {30, 40}, 8);
    Player::Wait(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(place.x, 0);
    EXPECT_GT(place.y, 50 + 80 + 40);

    view.ScrollToStart();
    Player::Press({0, -40});
    Player::MoveTo({0, 40});
    Player::Wait(0.5);
    Player::Release();
    Player::Wait(1);
    EXPECT_NEAR(place.y, 50 + 80, 1) << "a pointer that has come to rest flings nothing";

    Player::Scroll({}, -50);
    Player::Wait(2);
    EXPECT_EQ(place.y, 950);
    // At height 1000 the end was 1000 - 50 = 950. Content of 60 is shorter than the view, so the
    // position returns to the start.
    view.SetContentHeight(60);
    EXPECT_EQ(place.y, 50);
}

TEST_F(WidgetTest, AScratchSurfaceIsErasedAlongThePointersWay) {
    AddShade(Root(), Color::Hex(0x0000ff));
    ScratchSurface& card = AddScratchSurface(Root(), "test_red", {0, 10}, {160, 160});
    card.brushRadius = 20;
    Player::MoveTo({0, 0});
    EXPECT_EQ(card.ErasedFraction(), 0);

    // The stroke crosses the whole width with a band 2 * 20 high, and 40 / 160 is the expected
    // quarter.
    Player::Drag({-95, 50}, {95, 50}, 4);
    EXPECT_NEAR(card.ErasedFraction(), 0.25f, 0.02f);
    EXPECT_EQ(At({0, 50}), kBluePixel);
    EXPECT_EQ(At({0, 10}), kRedPixel);

    Player::TapAt({-50, -40});
    EXPECT_EQ(At({-50, -40}), kBluePixel);
    EXPECT_EQ(At({20, 5}), kRedPixel) << "two strokes are not joined";

    card.Reveal();
    EXPECT_EQ(card.ErasedFraction(), 1);
    EXPECT_EQ(At({0, 10}), kBluePixel);
    card.Reset();
    EXPECT_EQ(At({0, 50}), kRedPixel);
}

TEST_F(WidgetTest, RubbingAScratchSurfaceDrawsAgainOnlyAroundTheBrush) {
    AddShade(Root(), Color::Hex(0x0000ff));
    ScratchSurface& card = AddScratchSurface(Root(), "test_red", {}, {160, 160});
    card.brushRadius = 10;
    // Draws the whole scene first, so that the next frame's pixel count covers the tap alone.
    renderer.DrawFrame();

    Player::TapAt({-50, -40});
    EXPECT_TRUE(renderer.DrawFrame());
    EXPECT_LT(renderer.GetStatistics().pixelsDrawn, 160 * 160 / 4);
    const Image partial = canvas.Picture();
    renderer.Invalidate();
    EXPECT_TRUE(Picture() == partial);
}

}  // namespace
}  // namespace snackvolt
