/*
 * Tests the triangles made for interface images, and how the batcher gathers elements into draws.
 * The geometry is judged by covered area and by where it is cut, so the order of the vertices and
 * the split into triangles may change freely.
 */
#include "engine/ui/Quads.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/render/Texture.h"
#include "engine/ui/Batcher.h"

namespace gorath {
namespace {

/// The area of the triangles whose centres lie in `within`.
float CoveredArea(const VertexList& vertices, Rect within) {
    float area = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vector3 a = vertices[i].position, b = vertices[i + 1].position,
                      c = vertices[i + 2].position;
        // A triangle counts wholly or not at all, depending on its centre.
        const Vector3 center = (a + b + c) / 3;
        if (within.Contains({center.x, center.y}))
            area += Vector3::Cross(b - a, c - a).magnitude() / 2;
    }
    return area;
}

TEST(QuadsTest, FilledImagesGrowFromTheirStart) {
    using enum FillDirection;
    constexpr Rect whole{0, 0, 20, 10};
    // y points up, so a clockwise quarter starts at the top and covers the upper right. Amounts
    // outside 0 to 1 act like the nearest limit.
    const struct {
        FillDirection direction;
        float amount;
        Rect covered;
    } cases[] = {
        {Right, 0.25f, {0, 0, 5, 10}},
        {Left, 0.25f, {15, 0, 5, 10}},
        {Up, 0.5f, {0, 0, 20, 5}},
        {Down, 0.5f, {0, 5, 20, 5}},
        {Clockwise, 0.25f, {10, 5, 10, 5}},
        {CounterClockwise, 0.5f, {0, 0, 10, 10}},
        {Clockwise, 7, whole},
        {Right, -1, {}},
    };
    for (const auto& [direction, amount, covered] : cases) {
        SCOPED_TRACE(EnumName(direction));
        VertexList vertices;
        AddImage(vertices, whole, {}, {ImageType::Filled, direction, amount}, Color::white);
        // The first check fixes the total area and the second the part inside the expected
        // rectangle. Only together do they rule out anything drawn elsewhere.
        EXPECT_NEAR(CoveredArea(vertices, whole), covered.width * covered.height, 0.01);
        EXPECT_NEAR(CoveredArea(vertices, covered), covered.width * covered.height, 0.01);
    }
}

TEST(QuadsTest, SlicedBordersKeepTheirSizeUntilTheyMeet) {
    const auto cutsAt = [](float width) {
        VertexList vertices;
        AddImage(vertices, {0, 0, width, 64}, {.size = {64, 64}, .border = {8, 0, 24, 0}}, {}, {});
        // Pairs each x with its pixel column in the sprite; the set merges corners that several
        // triangles share.
        std::set<std::pair<float, float>> cuts;
        for (const BatchVertex& vertex : vertices)
            cuts.emplace(vertex.position.x, vertex.uv.x * 64);
        return cuts;
    };
    using testing::Pair;
    // At 128 the borders keep 8 and 24. At 16 they no longer fit, as they need 32, so both are
    // halved to 4 and 12 and meet at x 4.
    EXPECT_THAT(cutsAt(128),
                testing::ElementsAre(Pair(0, 0), Pair(8, 8), Pair(104, 40), Pair(128, 64)));
    EXPECT_THAT(cutsAt(16),
                testing::ElementsAre(Pair(0, 0), Pair(4, 8), Pair(4, 40), Pair(16, 64)));
}

TEST(BatcherTest, ElementsShareADrawUnlessThatWouldChangeThePicture) {
    const Texture sprites(1, 1), letters(1, 1);
    Batcher batcher;
    const auto add = [&](float x, const Texture& texture) {
        VertexList quad;
        AddQuad(quad, {x, 0, 10, 10}, {}, {}, {});
        return batcher.Add({quad, {}, Color::white, &texture});
    };
    const int frame = add(0, sprites);
    const int caption = add(0, letters);
    EXPECT_EQ(add(20, sprites), frame);
    EXPECT_EQ(add(20, letters), caption);
    // This quad overlaps the caption, so joining the earlier sprite draw would put it underneath.
    // The quad at 20 touched nothing and could join.
    EXPECT_GT(add(5, sprites), caption);

    const int model = batcher.ReserveQueue();
    // Nothing overlaps at 100, yet the element may not join a draw from before the reserved queue.
    EXPECT_GT(add(100, sprites), model + 1);
}

}  // namespace
}  // namespace gorath
