/*
 * Tests the geometry under the route: a spline through control points, places measured along it by
 * length, the truck's road beside it and a follower that travels it. AddPath builds both roads at
 * once, so they can be sampled without running a frame. Time passes only in the follower test.
 */
#include "engine/GameObject.h"
#include "harness/Player.h"
#include "screens/world/route/CatmullRom.h"
#include "screens/world/route/FollowMotionPath.h"
#include "screens/world/route/MotionPath.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

class MotionPathTest : public EngineTest {
protected:
    MotionPath& AddPath(std::vector<Vec3> points, Vec2 position = {}) {
        MotionPath& path = Root().AddChild("Path", position).Add<MotionPath>(std::move(points));
        path.Rebuild();
        path.Rebuild_Truck();
        return path;
    }
};

#define EXPECT_AT(point, x, y) EXPECT_LT(Length(Vec2{point} - Vec2{x, y}), 0.5f)

TEST(CatmullRom, ExtendsAnOpenPathAndWrapsAClosedOne) {
    const Vec3 open[] = {{0, 0, 0}, {16, 0, 0}, {16, 16, 0}};
    // Half of the first segment, with the missing neighbour mirrored to (-16, 0): x = (16 + 9 * 16
    // - 16) / 16 = 9.
    EXPECT_EQ(CatmullRom::PointAt(open, 0.25f), (Vec3{9, -1, 0}));
    const Vec3 closed[] = {{0, 0, 0}, {16, 0, 0}, {16, 16, 0}, {0, 16, 0}, {0, 0, 0}};
    EXPECT_EQ(CatmullRom::PointAt(closed, 0.125f), (Vec3{8, -2, 0}));
    EXPECT_EQ(CatmullRom::PointAt(closed, 0.875f), (Vec3{-2, 8, 0}));
}

TEST_F(MotionPathTest, PlacesGoByLengthNotByControlPointAndAreInWorldSpace) {
    const MotionPath& path = AddPath({{0, 0, 0}, {100, 0, 0}, {400, 0, 0}}, {10, 1000});
    // Point 1 lies 100 of 400 units along, hence 0.25 and not 0.5.
    EXPECT_NEAR(path.GetNormalizedUV(1), 0.25f, 1e-3f);
    EXPECT_EQ(path.GetNormalizedUV(2), 1);
    EXPECT_AT(path.PointOnNormalizedPath(0.5f, true), 210, 1000);
    EXPECT_AT(path.PointOnNormalizedPath(0.5f, false), 210, 1106.65f);
    EXPECT_AT(path.PointOnNormalizedPath(1.2f, true), 410, 1000);
    EXPECT_FALSE(path.looping);
}

TEST_F(MotionPathTest, TheTrucksRoadKeepsToTheSideThatHasRoom) {
    const MotionPath& path = AddPath({{220, 0, 0}, {220.5f, 500, 0}});
    // The road runs 140 to one side and 30 up: to the right from x = 220, to the left from 220.5.
    EXPECT_AT(path.PointOnNormalizedPathTruck(0), 360, 30);
    EXPECT_AT(path.PointOnNormalizedPathTruck(1), 80.5f, 530);
}

TEST_F(MotionPathTest, TooFewPointsMakeAShortStraightPath) {
    EXPECT_NEAR(AddPath({{3, 3, 3}}).length(), 10, 1e-3f);
}

TEST_F(MotionPathTest, AFollowerStopsAtTheEndUnlessItLoops) {
    MotionPath& path = AddPath({{0, 0, 0}, {0, 100, 0}});
    const auto follow = [&](float speed, bool loop) -> FollowMotionPath& {
        auto& follower = Root().AddChild("Follower").Add<FollowMotionPath>();
        follower.motionPath = path;
        follower.speed = speed;
        follower.loop = loop;
        return follower;
    };
    const FollowMotionPath& once = follow(100, false);
    const FollowMotionPath& backwards = follow(-100, true);
    // At 100 units a second this is 125 units: one follower is held at 100, the other wraps from
    // -25 to 75 and faces down.
    Player::Wait(1.25);

    EXPECT_FALSE(once.IsEnabled());
    EXPECT_AT(once.Object().Position(), 0, 100);
    EXPECT_AT(backwards.Object().Position(), 0, 75);
    EXPECT_NEAR(backwards.Object().localRotation, -90, 0.1f);
}

}  // namespace
}  // namespace snackvolt
