/*
 * Checks that enum values step round in a circle and that curves weigh their points.
 */
#include <gtest/gtest.h>

#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/PanelType.h"
#include "core/util/Bezier.h"

namespace snackvolt {
namespace {

TEST(Extensions, StepInDeclarationOrderAndWrapRound) {
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Bottom), ConveyerBeltDir::Left);
    EXPECT_EQ(Extensions::Before(ConveyerBeltDir::Left), ConveyerBeltDir::Bottom);
    EXPECT_EQ(Extensions::Next(PanelType::Default_Full), PanelType::Creator_Empty);
}

TEST(Bezier, WeighsItsPoints) {
    EXPECT_EQ(Bezier::Bezier2(Vec2{4, 0}, Vec2{0, 8}, Vec2{16, 0}, 0.5f), Vec2(5, 4));
    const Bezier curve{.p0 = {8, 0, 0}, .p1 = {0, 8, 0}, .p2 = {0, 0, 8}, .p3 = {16, 0, 0}};
    // p1 and p2 are offsets from the two ends, so the inner points are (8, 8, 0) and (16, 0, 8).
    // Halfway, x is 1 + 3 + 6 + 2 = 12.
    EXPECT_EQ(curve.GetPointAtTime(0.5f), Vec3(12, 3, 3));
    EXPECT_EQ(curve.GetPointAtTime(1), curve.p3);
}

}  // namespace
}  // namespace snackvolt
