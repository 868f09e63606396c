/*
 * Checks rotations, transforms and boxes against results worked out by hand, in a left-handed
 * space measured in degrees. Near compares points by distance, and Euler triples too, so a triple
 * must match number by number and not merely name the same rotation. The box test builds on the
 * matrix test, which builds on the quaternion tests, so a failure among the rotations is the first
 * to look at.
 */
#include <gtest/gtest.h>

#include "base/math/Bounds.h"
#include "base/math/Matrix4.h"

namespace gorath {
namespace {

testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    if (Vector3::Distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << a.x << ", " << a.y << ", " << a.z;
}

TEST(Quaternion, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    // The one case that fixes the order: Z takes right to up, X takes up to forward, Y takes
    // forward back to right. With Y first the same angles would end at left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right));
}

TEST(Quaternion, EulerAnglesReadBackWrapped) {
    // Angles come back within one turn: -10 reads as 350, -90 as 270 and 400 as 40.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -90, 400).eulerAngles(), {350, 270, 40}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 180, 0).eulerAngles(), {0, 180, 0}));
    // At a pitch of 90 yaw and roll turn about the same line, so many triples fit. The reading has
    // to put the whole turn into yaw and leave roll at 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}));
    EXPECT_TRUE(Near(Quaternion::Euler(4, 0, 0).eulerAngles(), {4, 0, 0}));
}

TEST(Quaternion, EveryRotationSurvivesEulerAnglesAndLookRotation) {
    for (int i = 0; i < 12 * 12 * 12; ++i) {
        // The index is read as three digits in base 12, each worth 30 degrees: 145 has the digits
        // 1, 0, 1 and gives (30, 0, 30).
        const auto turn =
            Quaternion::Euler(Vector3{float(i % 12), float(i / 12 % 12), float(i / 144)} * 30);
        // Compared by the angle between rotations, since a pitch beyond 90 may read back as
        // another triple for the same turn.
        ASSERT_LT(Quaternion::Angle(turn, Quaternion::Euler(turn.eulerAngles())), 0.01f) << i;
        ASSERT_LT(Quaternion::Angle(
                      turn, Quaternion::LookRotation(turn * Vector3::forward, turn * Vector3::up)),
                  0.01f)
            << i;
    }
}

TEST(Quaternion, DegenerateDirectionsAndTheShorterWay) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::identity);
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    // Opposite directions leave the axis of the half turn open, so only where up ends is checked.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down));
    // 270 degrees one way is 90 the other. A third of the shorter way is -30, read back as 330;
    // the longer way would give 90.
    EXPECT_TRUE(Near(Quaternion::Slerp({}, Quaternion::Euler(0, 270, 0), 1 / 3.0f).eulerAngles(),
                     {0, 330, 0}));
}

TEST(Matrix4, ComposesAndInverts) {
    const Matrix4 pose = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {-2, 1, 3});
    // Scale comes first, then rotation, then the move: (1, 1, 1) becomes (-2, 1, 3), then (3, 1,
    // 2), then (4, 3, 5).
    EXPECT_TRUE(Near(pose.MultiplyPoint({1, 1, 1}), {4, 3, 5}));
    EXPECT_NEAR(pose.determinant(), -6, 1e-4);

    const Matrix4 projection = Matrix4::Perspective(90, 2, 1, 10);
    // With a 90 degree view and an aspect of 2, the view at depth 10 reaches 10 up and 20 across.
    // This is its far corner, which lands on 1 in each axis only after the division by w.
    EXPECT_TRUE(Near(projection.MultiplyPoint({20, 10, 10}), Vector3::one));
    const Matrix4 both = projection * pose;
    EXPECT_TRUE(Near(both.inverse().MultiplyPoint(both.MultiplyPoint({1, 2, 3})), {1, 2, 3}));
    // A scale of 0 has no inverse. The point must still come out as exact zeros, not as NaN or
    // infinity.
    EXPECT_EQ(Matrix4::TRS({1, 2, 3}, {}, {1, 0, 1}).inverse().MultiplyPoint(Vector3::one),
              Vector3::zero);
}

TEST(Bounds, RaysAndTransforms) {
    const Bounds box{{0, 0, 5}, {1, 1, 2}};
    // The box has its centre at z 5 and a half depth of 2, so it is entered at 3.
    EXPECT_EQ(box.IntersectRay({{}, Vector3::forward}), 3);
    EXPECT_EQ(box.IntersectRay({{0, 0, 5}, Vector3::up}), 0);
    EXPECT_FALSE(box.IntersectRay({{}, Vector3::back}));
    EXPECT_FALSE(box.IntersectRay({{2, 0, 0}, Vector3::forward}));

    const Bounds turned =
        box.Transformed(Matrix4::TRS({}, Quaternion::Euler(0, 90, 0), {-1, 1, 1}));
    // The turn swaps the depth and width of the box. The mirrored x axis must not make an extent
    // negative.
    EXPECT_TRUE(Near(turned.center, {5, 0, 0}));
    EXPECT_TRUE(Near(turned.extents, {2, 1, 1}));
}

}  // namespace
}  // namespace gorath
