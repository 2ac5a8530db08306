/*
 * Plays taps and drags through Player and checks which buttons and areas hear them. A click
 * appends the button's name to heard, so the tests see both the order and the number of clicks.
 * Overlap, cameras, clipping, blockers and drags each get a test of their own.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public EngineTest {
protected:
    Button& AddNamed(GameObject& parent, const std::string& name, Vec2 position = {}) {
        return AddButton(parent, name, {}, position, Vec2{70, 70}, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, OnlyTheTopmostHearsByDepthThenZThenHierarchy) {
    Button& deep = AddNamed(Root(), "deep");
    deep.Object().Add<Layer>(1);
    Button& near = AddNamed(Root(), "near");
    near.Object().localPosition.z = -1;
    Button& first = AddNamed(Root(), "first");
    Button& last = AddNamed(Root(), "last");

    // All four lie on the same spot. Each round taps the topmost and switches it off, which
    // uncovers the next: layer depth counts first, then the smaller z, then the later sibling.
    for (Button* top : {&deep, &near, &last, &first}) {
        EXPECT_THAT(Player::Buttons(), ElementsAre(top->Object().name));
        Player::TapAt({});
        top->Object().SetActive(false);
    }
    EXPECT_THAT(heard, ElementsAre("deep", "near", "last", "first"));
}

TEST_F(PointerTest, ACameraScalesPositionsButNotSizes) {
    Camera& camera = Root().AddChild("Camera", {1, 0}).Add<Camera>(100.0f);
    GameObject& world = Root().AddChild("World");
    world.Add<Layer>(0, &camera);
    AddNamed(world, "piece", {3, 1});

    // The camera puts the piece at ((3 - 1) * 100, 100) = (200, 100). Its width stays 70, so it
    // ends at x = 235: 240 misses and 230 hits.
    Player::TapAt({240, 100});
    EXPECT_THAT(heard, IsEmpty());
    Player::TapAt({230, 100});
    EXPECT_THAT(heard, ElementsAre("piece"));
    camera.SetEnabled(false);
    EXPECT_THAT(Player::Buttons(), IsEmpty());
}

TEST_F(PointerTest, ClippedBlockedAndDimmedButtonsAreOutOfReach) {
    GameObject& list = Root().AddChild("List");
    list.Add<Layer>(0).clip = Rect::Centred({}, {300, 100});
    AddNamed(list, "clipped", {0, 200});
    AddNamed(list, "dimmed", {-100, 0}).SetInteractable(false);
    AddNamed(list, "blocked", {100, 0});
    AddNamed(list, "through the hole");
    // The filter is true where the blocker takes the point, which leaves a hole of radius 20 round
    // the centre.
    AddBlocker(Root()).filter = [](Vec2 point) { return Length(point) > 20; };

    EXPECT_THAT(Player::Buttons(), ElementsAre("through the hole"));
    EXPECT_THROW(Player::Tap("blocked"), PlayError);
}

TEST_F(PointerTest, AFastSlideEntersEveryAreaOnItsWayAndClicksNone) {
    for (const int index : {0, 1, 2}) {
        // Areas 70 wide and 70 apart touch without a gap, so the slide from 0 to 140 crosses all
        // three.
        Button& button = AddNamed(Root(), "click", {70 * index, 0});
        button.onEnter.Subscribe(button,
                                 [this, index](const Pointer&) { heard.push_back(std::to_string(index)); });
    }
    Player::Drag({0, 0}, {140, 0});
    EXPECT_THAT(heard, ElementsAre("0", "1", "2"));
    EXPECT_EQ(Root().Child(0).localScale.x, 1);
}

TEST_F(PointerTest, ADragOfAButtonScrollsItsListInsteadOfClicking) {
    PointerArea& list = Root().AddChild("List").Add<PointerArea>(Vec2{500, 500});
    float scrolled = 0;
    list.onDrag.Subscribe(list, [&scrolled](const Pointer& pointer) { scrolled += pointer.delta.y; });
    AddNamed(list.Object(), "row");

    Player::Drag({0, 0}, {0, 30}, 6);
    // The full 30 arrive, so the distance covered before the press turned into a drag isn't lost.
    EXPECT_FLOAT_EQ(scrolled, 30);
    EXPECT_THAT(heard, IsEmpty());

    // A movement of 4 is still a click. The secondary tap that follows adds nothing, so "row" is
    // heard once.
    Player::Drag({0, 0}, {0, 4});
    Player::TapAt({}, PointerButton::Secondary);
    EXPECT_THAT(heard, ElementsAre("row"));
}

}  // namespace
}  // namespace snackvolt
