/*
 * Pins the edge behaviour of scalar helpers and keyed curves: ties, overflow, NaN, negative input,
 * and times before the first key or after the last. The expected numbers are exact or checked with
 * float tolerance, except for the damped motion, which is run frame by frame.
 */
#include "base/math/Math.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/math/Curve.h"

namespace gorath {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e20, INT_MAX}, {-INFINITY, INT_MIN},
        {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
    // The input is 2 to the 63rd, one more than the largest 64-bit integer, so a plain cast would
    // be undefined.
    EXPECT_EQ(Math::ToLong(9223372036854775808.0), INT64_MAX);
}

TEST(Math, WrapsNegativeValuesAndAngles) {
    // Unlike fmod, which would give -1, the result stays between 0 and the length.
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Math::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
}

TEST(Math, SmoothDampKeepsItsSpeedLimitAndArrivesWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The velocity is carried from call to call by reference. At 4 a second the 10 units need
        // about 2.5 seconds, and 400 frames of 0.02 give 8.
        position = Math::SmoothDamp(position, 10, velocity, 0.2f, 4, 0.02f);
        ASSERT_LE(position, 10);
        ASSERT_LE(velocity, 4.01f);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutside) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // Level tangents at both ends give 3t² - 2t³, which is 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // An infinite tangent makes a step: the first key's 1 holds until the next key's time, with no
    // blend towards 5.
    EXPECT_EQ((Curve{{{0, 1, 0, Math::Infinity}, {1, 5}}}.Evaluate(0.9f)), 1);
}

}  // namespace
}  // namespace gorath
