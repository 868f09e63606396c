#include "engine/render/HiddenTriangles.h"

#include "engine/render/Camera.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using HiddenTrianglesTest = WorldTest;

Vertex At(float x, float y, float z, std::uint8_t sway = 0) {
    return {.position = {x, y, z}, .surface = {.swayOrAdditive = sway}};
}

// A camera at z -10 looks along +z at a triangle facing it, its back, one far out of view, and the
// back of one that the wind moves.
TEST_F(HiddenTrianglesTest, KeepsWhatFacesTheCameraInViewAndWhatSways) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    const std::vector<Vertex> vertices{
        At(0, 0, 0),    At(0, 1, 0),    At(1, 0, 0),     // 0..2
        At(90, 0, 0),   At(90, 1, 0),   At(91, 0, 0),    // 3..5
        At(0, 0, 2, 9), At(0, 1, 2, 9), At(1, 0, 2, 9),  // 6..8
    };
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 1, 3, 4, 5, 6, 8, 7};
    const std::vector<std::uint32_t> facing{0, 1, 2, 6, 8, 7};

    struct Case {
        const char* what;
        bool orthographic;
        Matrix4 toWorld;
        std::vector<std::uint32_t> kept;
    };
    const Case cases[] = {
        {"in perspective", false, Matrix4::identity, facing},
        {"in orthographic view", true, Matrix4::identity, facing},
        // Mirrored across x, the facing triangle still faces the camera.
        {"under a mirror", false, Matrix4::TRS({}, {}, {-1, 1, 1}), facing},
        // Turned half round about y, its back faces the camera instead, and the swaying one is
        // nearer.
        {"turned round",
         false,
         Matrix4::TRS({}, Quaternion::Euler({0, 180, 0}), Vector3::one),
         {6, 8, 7, 0, 2, 1}},
    };
    std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> crossing;
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        KeepVisibleTriangles(vertices, triangles, c.toWorld, camera->viewProjectionMatrix(),
                             camera->toEye(), kept, crossing);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

// Of four triangles facing a camera at z -10, two reach beyond the left of the view; each pair is
// handed over far one first.
TEST_F(HiddenTrianglesTest, PutsNearerFacesFirstAndWhatReachesBeyondTheViewLast) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    const std::vector<Vertex> vertices{
        At(0, 0, 4),   At(0, 2, 4), At(2, 0, 4),  // 0..2
        At(-40, 0, 3), At(0, 1, 3), At(1, 0, 3),  // 3..5
        At(0, 0, 0),   At(0, 2, 0), At(2, 0, 0),  // 6..8
        At(-40, 0, 1), At(0, 1, 1), At(1, 0, 1),  // 9..11
    };
    const std::vector<std::uint32_t> triangles{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> crossing;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        KeepVisibleTriangles(vertices, triangles, Matrix4::identity, camera->viewProjectionMatrix(),
                             camera->toEye(), kept, crossing);
        EXPECT_EQ(kept, (std::vector<std::uint32_t>{6, 7, 8, 0, 1, 2, 9, 10, 11, 3, 4, 5}))
            << (orthographic ? "orthographic" : "perspective");
    }
}

TEST_F(HiddenTrianglesTest, TellsWhichWayAFaceTurnsFromAPointOrADirection) {
    const Vector3 a{0, 0, 0}, b{0, 1, 0}, c{1, 0, 0};  // faces -z
    EXPECT_FALSE(IsTurnedAway(a, b, c, {0, 0, -5, 1}, 1));
    EXPECT_TRUE(IsTurnedAway(a, b, c, {0, 0, 5, 1}, 1));
    EXPECT_TRUE(IsTurnedAway(a, b, c, {0, 0, -5, 1}, -1));
    EXPECT_FALSE(IsTurnedAway(a, b, c, {0, 0, -1, 0}, 1));
    EXPECT_TRUE(IsTurnedAway(a, b, c, {0, 0, 1, 0}, 1));
}

}  // namespace
}  // namespace gorath
