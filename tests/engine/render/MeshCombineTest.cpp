/*
 * Joins skinned meshes, packs textures into one atlas and builds a cube target, then checks the
 * numbers that come out. A helper makes one-triangle skins whose positions, coordinates and bone
 * differ, so that a missing shift of an index, bone or coordinate shows in the joined mesh.
 * Everything is built in memory, so plain tests do and no world is needed.
 */
#include "engine/render/MeshCombine.h"

#include <gmock/gmock.h>

#include "engine/render/CubeRenderTarget.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace gorath {
namespace {

/// A triangle with its texture coordinates, skinned to bone `bone` of `bones`.
std::shared_ptr<Mesh> Triangle(float u, int bone, int bones) {
    std::vector<Vertex> vertices(3);
    for (int i = 0; i < 3; ++i) {
        vertices[i].position = {float(i), 0, 0};
        vertices[i].normal = {0, 0, 1};
        vertices[i].uv = {u, 0.25f * i};
    }
    auto mesh = std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
    BoneWeights weights;
    weights.bones[0] = static_cast<std::uint8_t>(bone);
    // The number of bind poses is the mesh's number of bones, by which the bones of a following
    // part are shifted.
    mesh->SetSkin(std::vector<BoneWeights>(3, weights), std::vector<Matrix4>(bones));
    return mesh;
}

TEST(MeshCombine, PartsFollowOneAnotherWithTheirIndicesBonesAndCoordinatesShifted) {
    // Two parts with 2 and 3 bones give 5 bind poses, and bone 0 of the second becomes bone 0 + 2
    // = 2.
    const std::vector<SkinPart> parts{{Triangle(1.5f, 1, 2), 2, {0, 0, 0.5f, 1}},
                                      {Triangle(-0.25f, 0, 3), 3, {0.5f, 0, 0.5f, 0.5f}}};
    for (const bool inverse : {false, true}) {
        const auto mesh = CombineSkins(parts, inverse);
        ASSERT_EQ(mesh->vertices().size(), 6u);
        EXPECT_EQ(mesh->submeshCount(), 2);
        EXPECT_EQ(mesh->bindPoses().size(), 5u);
        const std::vector<std::uint32_t> indices(mesh->indices().begin(), mesh->indices().end());
        // Inverting swaps the first two corners of each triangle, which turns its winding round;
        // the normals must flip with it.
        EXPECT_EQ(indices, inverse ? (std::vector<std::uint32_t>{1, 0, 2, 4, 3, 5})
                                   : (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(mesh->boneWeights()[0].bones[0], 1);
        EXPECT_EQ(mesh->boneWeights()[3].bones[0], 2);
        // 1.5 wraps to 0.5 and -0.25 to 0.75 before they are mapped into their rectangles.
        EXPECT_FLOAT_EQ(mesh->vertices()[0].uv.x, 0.25f);
        // The wrapped 0.75 lands at 0.5 + 0.75 * 0.5 = 0.875 in the right half.
        EXPECT_FLOAT_EQ(mesh->vertices()[4].uv.x, 0.875f);
        EXPECT_FLOAT_EQ(mesh->vertices()[5].uv.y, 0.25f);
        EXPECT_FLOAT_EQ(mesh->vertices()[3].normal.z, inverse ? -1 : 1);
    }
    // Together these claim 300 bones. Bone 99 of the second part would become 299, more than the
    // 255 that a std::uint8_t index holds, so joining must throw rather than wrap round.
    const std::vector<SkinPart> crowded{{Triangle(0, 0, 1), 200}, {Triangle(0, 99, 100), 100}};
    EXPECT_THROW(CombineSkins(crowded, false), std::invalid_argument);
}

TEST(MeshCombine, AnAtlasHoldsEveryTextureAndHalvesThemWhenTooSmall) {
    const auto red = std::make_shared<Texture>(64, 32);
    const auto blue = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) red->SetPixel(x, y, Color::red);
        for (int x = 0; x < 32; ++x) blue->SetPixel(x, y, Color::blue);
    }
    const std::vector<std::shared_ptr<Texture>> textures{red, blue, nullptr};

    const TextureAtlas roomy = PackAtlas(textures, 2048, 0);
    ASSERT_EQ(roomy.rects.size(), 3u);
    // The smallest square that holds them: the wide one above, the other in a row below.
    EXPECT_EQ(roomy.texture->width(), 64);
    EXPECT_EQ(roomy.rects[0], (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(roomy.rects[1], (Rect{0, 0.5f, 0.5f, 0.5f}));
    // A null texture keeps its place in the list with an empty rectangle, so that rects still
    // match the textures by index.
    EXPECT_EQ(roomy.rects[2], Rect{});
    EXPECT_EQ(roomy.texture->GetPixel(5, 40), Color::blue);
    EXPECT_EQ(roomy.texture->GetPixel(50, 5), Color::red);

    // The 64 x 64 layout is halved twice to fit 16. The rectangles are fractions and stay the
    // same, while blue now fills rows 8 to 15, where row 10 is looked up.
    const TextureAtlas tight = PackAtlas(textures, 16, 0);
    EXPECT_EQ(tight.texture->width(), 16);
    EXPECT_EQ(tight.rects[1], (Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(tight.texture->GetPixel(3, 10), Color::blue);
}

TEST(MeshCombine, ACubeTargetHasSixSquareFaces) {
    const CubeRenderTarget cube(128, 16, true);
    EXPECT_EQ(cube.width(), 128);
    EXPECT_EQ(cube.depthBits(), 16);
    for (const auto& face : cube.faces()) EXPECT_EQ(face->height(), 128);
    EXPECT_EQ(CubeRenderTarget::FaceAngles().size(), 6u);
}

}  // namespace
}  // namespace gorath
