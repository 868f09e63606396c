/*
 * Small scenes are drawn by a stepped host, and the tests check pixels of the screenshot or the
 * counts in the draw statistics. The fixture sets up a camera, a light and a picture in which 10
 * pixels are one unit, so a test can name its points in world coordinates. Most tests change one
 * property between two checks, and a check draws the scene as it stands then.
 */
#include "engine/host/SteppedHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

/// A black picture of 100 by 100 pixels that shows x and y from -5 to 5, lit flat and white.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Screen::SetSize(100, 100);
        // With equal light from above and below and no key light, a surface shows its own colour
        // whichever way it faces, so colours can be compared directly.
        light->skyColor = light->bounceColor = Color::white;
        light->rimColor = Color::black;
        light->keyIntensity = 0;
        light->keyDirection = Vector3::back;
    }

    Ref<Camera> AddCamera() {
        const Ref<Camera> added = Spawn<Camera>();
        added->orthographic = true;
        added->transform()->SetPosition({0, 0, -20});
        return added;
    }

    Ref<MeshRenderer> AddSquare(Color color, Vector3 position, float size = 2,
                                const char* shader = "Toy") {
        const Ref<MeshRenderer> square = Spawn<MeshRenderer>();
        square->mesh = Asset::Load<Mesh>("quad");
        square->material()->SetShader(Shader::Require(shader));
        square->material()->SetColor(color);
        square->transform()->SetPosition(position);
        square->transform()->SetLocalScale(Vector3::one * size);
        return square;
    }

    /// Only a white key light, slanting towards +x and full-strength in its shadows.
    void LightByTheKeyAlone() {
        // Light travels as far along x as along z, so a shadow lands as many units to the right as
        // its caster stands in front of the ground. With the other lights black, a shaded spot is
        // fully black.
        light->skyColor = light->bounceColor = Color::black;
        light->keyColor = Color::white;
        light->keyIntensity = light->shadowStrength = 1;
        light->keyDirection = {1, 0, 1};
        light->shadowSize = {10, 10, 10};
    }

    Color At(Vector2 point) {
        // The point {2, 3} is read at pixel 70, 80. This holds for the orthographic camera; in
        // perspective the point only names a place in the picture.
        return host.Screenshot()->GetPixel(int(point.x * 10 + 50), int(point.y * 10 + 50));
    }

    testing::AssertionResult Shows(Vector2 point, Color wanted) {
        const Color got = At(point);
        const Color miss = got - wanted;
        // The three channels together may miss by 0.08, about 20 steps of 255, which leaves room
        // for rounding and smoothing. Alpha is not compared.
        if (Vector3{miss.r, miss.g, miss.b}.magnitude() < 0.08f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << got.ToHex() << " instead of " << wanted.ToHex();
    }

    SteppedHost host{world};
    // These members are ready before the constructor's body runs, which already uses the light.
    Ref<Camera> camera = AddCamera();
    Ref<Lighting> light = Spawn<Lighting>();
};

/// A square from x 1 to 3, red in front and blue behind, with `padding` vertices that are not used.
std::shared_ptr<Mesh> TwoFacedSquare(std::size_t padding = 0) {
    std::vector<Vertex> vertices;
    // Vertices 0 to 3 are red and 4 to 7 are blue at the same corners. The blue triangles are
    // listed in the opposite order, so one colour is seen from each side and a wrongly flipped
    // front shows at once.
    for (const Color color : {red, blue}) {
        for (const Vector3 corner : {Vector3{1, -1}, {1, 1}, {3, 1}, {3, -1}}) {
            vertices.push_back({corner, Vector3::back, {}, {}, Color32::From(color)});
        }
    }
    // The padding goes to the end, where no index refers to it, so it changes the vertex count and
    // not the picture.
    vertices.resize(vertices.size() + padding);
    return std::make_shared<Mesh>(vertices,
                                  std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 6, 5, 4, 7, 6, 4});
}

TEST_F(DrawingTest, AMirroredSkinFollowsItsBoneAndKeepsItsFront) {
    const Ref<SkinnedMeshRenderer> skin = Spawn<SkinnedMeshRenderer>();
    const Ref<Transform> bone = GameObject::Create("Bone", skin->transform())->transform();
    skin->mesh = TwoFacedSquare();
    // The bind matrix takes 1 off the height and the bone adds 4, so the square rises by 3 and its
    // middle comes to y = 3.
    skin->mesh->SetSkin(std::vector<BoneWeights>(8), {Matrix4::TRS({0, -1, 0}, {}, Vector3::one)});
    skin->bones = {bone};
    bone->SetLocalPosition({0, 4, 0});
    EXPECT_TRUE(Shows({2, 3}, red));

    // Mirroring reverses the order of the triangles' corners on the screen. Red must still face
    // the camera, and the place of the unskinned square stays empty.
    skin->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows({-2, 3}, red));
    EXPECT_TRUE(Shows({2, 3}, Color::black));
    EXPECT_TRUE(Shows({-2, 0}, Color::black));

    // The half turn takes the square to negative x and the mirrored parent brings it back to
    // positive x, now with its back to the camera.
    bone->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Shows({2, 3}, blue));
}

// Each vertex is held half by a bone that stays and half by one that rises by 4, so it rises by 2.
TEST_F(DrawingTest, ASkinSharedByTwoBonesFollowsTheirBlend) {
    const Ref<SkinnedMeshRenderer> skin = Spawn<SkinnedMeshRenderer>();
    const Ref<Transform> staying = GameObject::Create("Staying", skin->transform())->transform();
    const Ref<Transform> rising = GameObject::Create("Rising", skin->transform())->transform();
    skin->mesh = TwoFacedSquare();
    // The weights are bytes that add up to 255. The rise is 4 * 127 / 255, just under 2, so the
    // square covers y from about 1 to 3 and both points below it are empty.
    const BoneWeights halves{.bones = {0, 1}, .weights = {128, 127}};
    skin->mesh->SetSkin(std::vector<BoneWeights>(8, halves),
                        {Matrix4::identity, Matrix4::identity});
    skin->bones = {staying, rising};
    rising->SetLocalPosition({0, 4, 0});
    EXPECT_TRUE(Shows({2, 2.5f}, red));
    EXPECT_TRUE(Shows({2, 0.5f}, Color::black));
    EXPECT_TRUE(Shows({2, -0.5f}, Color::black));

    // Both turned half round about the y axis through the origin: the back faces the camera.
    staying->SetLocalEulerAngles({0, 180, 0});
    rising->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Shows({-2, 2.5f}, blue));
    EXPECT_TRUE(Shows({2, 2.5f}, Color::black));
}

TEST_F(DrawingTest, MirroredMeshesKeepTheirFrontWhetherMergedOrNot) {
    const Ref<MeshRenderer> model = Spawn<MeshRenderer>();
    model->transform()->SetLocalScale({-1, 1, 1});
    // A mesh of 8 vertices and one of 5008 go through the same check, since size may decide how a
    // mesh is drawn.
    for (const std::size_t padding : {0, 5000}) {
        model->mesh = TwoFacedSquare(padding);
        EXPECT_TRUE(Shows({-2, 0}, red)) << padding;
    }
}

// Every step gives the square that is behind a stronger reason to be on top, so each rule is seen
// to beat the one before it: distance, queue, order, layer.
TEST_F(DrawingTest, LayerThenOrderThenQueueThenDistanceDecideWhatIsOnTop) {
    const Ref<MeshRenderer> near = AddSquare(red, {0, 0, -1}, 2, "Sprites/Default");
    const Ref<MeshRenderer> far = AddSquare(green, {0, 0, 1}, 2, "Sprites/Default");
    EXPECT_TRUE(Shows({}, red));
    far->material()->SetRenderQueue(3001);
    EXPECT_TRUE(Shows({}, green));
    near->sortingOrder = 1;
    EXPECT_TRUE(Shows({}, red));
    far->sortingLayerName = "UI Overlay";
    EXPECT_TRUE(Shows({}, green));
    // The Toy square in front covers even the sprite in the top layer, so sorting does not lift a
    // sprite over it.
    AddSquare(blue, {0, 0, -2});
    EXPECT_TRUE(Shows({}, blue));
}

TEST_F(DrawingTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    const Ref<Camera> hud = AddCamera();
    // The second camera keeps the colours and clears the depth. Without that the green square at z
    // = 5 would be hidden by the red one at z = -5.
    hud->clear = CameraClear::Depth;
    hud->depth = 1;
    hud->cullingMask = LayerMask::Only("Hud");
    camera->cullingMask = ~hud->cullingMask;
    AddSquare(red, {0, 0, -5}, 6);
    AddSquare(green, {0, 0, 5}, 2, "Sprites/Default")
        ->gameObject()
        ->SetLayer(Layers::IndexOf("Hud"));
    EXPECT_TRUE(Shows({}, green));
    EXPECT_TRUE(Shows({2, 2}, red));
    camera->SetEnabled(false);
    // With the first camera off nobody clears the colours by setting, yet the red of the last
    // frame must not remain.
    EXPECT_TRUE(Shows({2, 2}, Color::black));
}

TEST_F(DrawingTest, AUnitIsFlashedShadedAndFadedThroughItsMaterial) {
    const Ref<MeshRenderer> unit = AddSquare(red, {});
    unit->material()->SetColor("_FlashColor", green);
    // The flash is added to the surface's colour: red and green give yellow.
    EXPECT_TRUE(Shows({}, {1, 1, 0}));
    unit->material()->SetColor("_FlashColor", Color::black);
    unit->material()->SetColor("_ShadowColor", Color::black);
    // A black shadow colour takes the surface to half its brightness here, not to black.
    EXPECT_TRUE(Shows({}, {0.5f, 0, 0}));
    unit->material()->SetColor("_ShadowColor", Color::white);

    AddSquare(blue, {0, 0, 3}, 2, "Sprites/Default");
    unit->tint.a = 0.5f;
    // Half of the red is mixed with half of the blue square behind it.
    EXPECT_TRUE(Shows({}, {0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, BothWaysOfClippingCutAMesh) {
    const Ref<MeshRenderer> model = AddSquare(red, {}, 10);
    // The region is measured in parts of the picture, where x = -1 lies at 0.4, 1 at 0.6 and 2.5
    // at 0.75. The edge is at 0.5 and fades in over 0.2, so the three points are cut, half visible
    // and whole.
    model->clip = ClipRegion{{0.5f, 0}, {1, 1}, {0.2f, 0}};
    EXPECT_TRUE(Shows({-1, 0}, Color::black));
    EXPECT_TRUE(Shows({1, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({2.5f, 0}, red));

    model->clip.reset();
    // Setting the rectangle does nothing under the plain shader. Under the next one it keeps
    // heights from 0.5 to 0.75 of the picture, which is y from 0 to 2.5.
    model->material()->SetVector("_PanelRect", {0, 0.5f, 1, 0.25f});
    EXPECT_TRUE(Shows({0, -1}, red));
    model->material()->SetShader(Shader::Require("Toy 1"));
    EXPECT_TRUE(Shows({0, -1}, Color::black));
    EXPECT_TRUE(Shows({0, 1}, red));
    EXPECT_TRUE(Shows({0, 3}, Color::black));
}

TEST_F(DrawingTest, AShadowFallsAlongTheKeyLight) {
    LightByTheKeyAlone();
    AddSquare(green, {}, 10);
    // The caster is 4 in front of the ground, so its shadow moves 4 to the right, from x = -2 to
    // 2. The caster itself does not cover that point.
    const Ref<MeshRenderer> caster = AddSquare(red, {-2, 0, -4});
    EXPECT_TRUE(Shows({2, 0}, Color::black));
    EXPECT_TRUE(Shows({2, 3}, green));
    caster->castShadows = false;
    EXPECT_TRUE(Shows({2, 0}, green));
}

TEST_F(DrawingTest, AStillShadowIsKeptUntilItsCasterOrTheLightChanges) {
    LightByTheKeyAlone();
    // The mesh lies at x from 1 to 3, so a scale of 4 and a shift of -8 lay the ground over x and
    // y from -4 to 4.
    const Ref<MeshRenderer> ground = AddSquare(Color::white, {-8, 0, 0}, 4);
    ground->mesh = TwoFacedSquare(5000);
    ground->castShadows = false;
    const Ref<MeshRenderer> caster = AddSquare(Color::white, {-4, 0, -4}, 1);
    caster->mesh = ground->mesh;
    AddSquare(green, {-2, -3, -4});  // Small, so drawn anew in every frame.

    const auto expectSettlesOn = [&](Vector2 shaded, Vector2 lit) {
        // The first frame after a change has to draw the shadow anew, and the second must show the
        // same from the kept copy.
        for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(Shows(shaded, Color::black));
        EXPECT_TRUE(Shows(lit, red));
        // Two triangles are the small green square alone. The caster's mesh has four, so drawing
        // it again would make six.
        EXPECT_EQ(host.Draw().shadowTriangles, 2);
    };
    expectSettlesOn({2, 0}, {2, 3});
    caster->transform()->SetPosition({-4, 3, -4});
    expectSettlesOn({2, 3}, {2, 0});
    // The shift is now half the distance in z: 4 * 0.5 = 2, which takes the shadow from x = -2 to
    // 0.
    light->keyDirection = {0.5f, 0, 1};
    expectSettlesOn({0, 3}, {2, 3});
    caster->castShadows = false;
    // Only the green square still casts, and its shadow falls at -2 + 2 = 0, y = -3. The kept
    // shadow of the other must be gone.
    expectSettlesOn({0, -3}, {0, 3});
}

TEST_F(DrawingTest, AnEmptyCameraStillClearsTheDepthForTheNext) {
    camera->cullingMask = ~LayerMask::Only("Hud");
    AddSquare(red, {0, 0, -5});
    AddSquare(green, {0, 0, 5}, 2, "Sprites/Default")
        ->gameObject()
        ->SetLayer(Layers::IndexOf("Hud"));
    const Ref<Camera> top = AddCamera();
    top->depth = 2;
    // The top camera clears nothing, so the depth left by the red square in front still hides the
    // green one.
    top->clear = CameraClear::Nothing;
    top->cullingMask = LayerMask::Only("Hud");
    EXPECT_TRUE(Shows({}, red));

    const Ref<Camera> empty = AddCamera();
    empty->depth = 1;
    empty->clear = CameraClear::Depth;
    // A camera that sees no layer has nothing to draw, but its clearing must not be skipped: it
    // comes between the other two and frees the way for green.
    empty->cullingMask = {};
    EXPECT_TRUE(Shows({}, green));
}

TEST_F(DrawingTest, ASmoothedSceneKeepsSurfacesApartThatLieCloseAtTheLobbysDistance) {
    // The lobby's camera, looking at a badge laid a fiftieth of a unit over a plate 25 away.
    camera->orthographic = false;
    camera->fieldOfView = 30;
    camera->nearClipPlane = 5;
    camera->farClipPlane = 200;
    AddSquare(green, {0, 0, 5}, 12);
    AddSquare(red, {0, 0, 4.98f}, 6);
    // At this distance half the picture is 25 * tan(15°) = 6.7 units high, so the badge's edge at
    // 3 falls on 2.2 in these points and the plate's edge at 6 on 4.5. The four points lie on the
    // badge, and 3.5 on the plate alone.
    for (const Vector2 point : {Vector2{}, {1, 1}, {-1.5f, 0.5f}, {0.5f, -1.5f}}) {
        EXPECT_TRUE(Shows(point, red)) << point.x << ", " << point.y;
    }
    EXPECT_TRUE(Shows({3.5f, 0}, green));
}

TEST_F(DrawingTest, WhatLooksAlikeIsOneDraw) {
    // The colours alternate in depth, so drawing strictly by distance would need 40 draws. Grouped
    // by look there are two, with 40 * 2 triangles.
    for (int i = 0; i < 40; ++i) AddSquare(i % 2 ? red : green, {0, 0, float(i)});
    const DrawStats stats = host.Draw();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 80);
}

TEST_F(DrawingTest, TheClearPartOfABlendedBatchIsLeftOut) {
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->positions = {{-4, 0}, {0, 0}, {4, 0}};
    line->width = 2;
    const Color clear{1, 1, 1, 0};
    // The first of the two segments is clear at both ends and its two triangles are dropped. The
    // second fades in: x = 3.5 is 0.94 of the length, which gives an alpha of 0.875.
    line->colorOverLength.keys = {{0, clear}, {0.5f, clear}, {1, Color::white}};
    EXPECT_EQ(host.Draw().triangles, 2);
    EXPECT_TRUE(Shows({-2, 0}, Color::black));
    EXPECT_GT(At({3.5f, 0}).r, 0.7f);
}

TEST(TextureTest, ReleasedTexelsComeBackAndChangedOnesAreKept) {
    Texture original(2, 1);
    original.SetPixel(0, 0, Color::white);
    const auto texture = Texture::Decode(original.EncodePng());

    // Unchanged texels can be had again from the encoded picture they were decoded from, so
    // releasing them loses nothing.
    texture->ReleaseTexels();
    EXPECT_EQ(texture->GetPixel(0, 0), Color::white);
    texture->SetPixel(1, 0, Color::black);
    // The encoded picture does not know of the new pixel, so this release must not throw the
    // change away.
    texture->ReleaseTexels();
    EXPECT_EQ(texture->GetPixel(1, 0), Color::black);
}

TEST_F(DrawingTest, ASpriteShowsItsPartOfATextureAndFollowsItsChanges) {
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixel(1, 1, red);
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>();
    // The rectangle picks the one red texel, and the pivot in the corner puts the sprite over x
    // and y from 0 to 4.
    sprite->sprite = std::make_shared<Sprite>(texture, Rect{1, 1, 1, 1}, Vector2{0, 0});
    sprite->size = {4, 4};
    EXPECT_TRUE(Shows({3, 3}, red));
    EXPECT_TRUE(Shows({-1, -1}, Color::black));

    // The texture has already been drawn once, so the change must reach the copy that is used for
    // drawing.
    texture->SetPixel(1, 1, green.WithAlpha(0.5f));
    camera->backgroundColor = blue;
    EXPECT_TRUE(Shows({3, 3}, {0, 0.5f, 0.5f}));
    sprite->additive = 1;
    // An additive sprite leaves the background whole and adds its half green, where the blend
    // above halved the blue.
    EXPECT_TRUE(Shows({3, 3}, {0, 0.5f, 1}));
}

TEST_F(DrawingTest, ANewSceneDropsTheCopiesOfWhatItDoesNotDrawAndTheyComeBackWhenShown) {
    AddDocument("scenes/hall", R"({"children": {"Bench": {}}})");
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, red);
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 1, 1}, Vector2{0, 0});
    sprite->size = {4, 4};
    // Camera, light and sprite outlive the load, so a new upload can only come from a dropped copy
    // and not from a new object.
    camera->gameObject()->KeepAcrossLoads();
    light->gameObject()->KeepAcrossLoads();
    sprite->gameObject()->KeepAcrossLoads();
    EXPECT_EQ(host.Draw().uploads, 1);
    EXPECT_EQ(host.Draw().uploads, 0);

    // Drawn in the first frame of the new scene, it keeps its copy.
    Scenes::Load("Hall");
    Step();
    EXPECT_EQ(host.Draw().uploads, 0);

    // The sprite is hidden while the new scene draws its first frame, so its copy is dropped.
    // Showing it again must cost one upload and give the same picture.
    sprite->gameObject()->SetActive(false);
    Scenes::Load("Hall");
    Step();
    host.Draw();
    sprite->gameObject()->SetActive(true);
    EXPECT_EQ(host.Draw().uploads, 1);
    EXPECT_TRUE(Shows({3, 3}, red));
}

TEST_F(DrawingTest, ATargetIsFilledBeforeItIsShown) {
    const Ref<Camera> painter = AddCamera();
    // By depth the painter would come after the camera that shows its target. It must still go
    // first, or the square would lack the green in this frame.
    painter->depth = 5;
    // Seeing no layer, the painter fills its target with the background colour and nothing else.
    painter->cullingMask = {};
    painter->backgroundColor = green;
    painter->targetTexture = std::make_shared<RenderTarget>(8, 8);
    AddSquare(Color::white, {})->material()->SetMainTexture(painter->targetTexture);
    EXPECT_TRUE(Shows({}, green));
    EXPECT_TRUE(Shows({3, 3}, Color::black));
}

TEST_F(DrawingTest, LinesTrailsAndParticlesAppearWhereTheyAre) {
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->positions = {{-4, 3}, {4, 3}};
    line->width = 2;
    const Ref<ParticleSystem> sparks = Spawn<ParticleSystem>();
    sparks->transform()->SetPosition({0, -3});
    sparks->transform()->SetLocalScale(Vector3::one * 3);
    sparks->startLifetime = 5;
    sparks->Emit(1);
    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
    trail->width = 2;
    // The last step leaves the trail at x = 4, and points up to four frames old remain, so it
    // reaches back to x = 0. The half frame keeps the limit clear of rounding.
    trail->time = 4.5f * frameSeconds;
    for (int x = -4; x <= 4; ++x) {
        trail->transform()->SetPosition({float(x), 0});
        Step();
    }
    EXPECT_TRUE(Shows({0, 3}, Color::white));
    EXPECT_TRUE(Shows({1, 0}, Color::white));
    EXPECT_TRUE(Shows({-1, 0}, Color::black));
    EXPECT_GT(At({0.7f, -3}).r, 0.3f);
    // A second is far longer than the trail's time, so all of it has faded.
    StepSeconds(1);
    EXPECT_TRUE(Shows({1, 0}, Color::black));
}

TEST_F(DrawingTest, EveryShaderCompilesWithEveryFeature) {
    light->shadowSize = Vector3::one;
    const Json catalog = ContentFiles::ReadJson("shaders/catalog").value();
    int expected = 1;  // The shadow map.
    for (const auto& [name, entry] : catalog.AsObject()) {
        for (const float size : {2.0f, 0.01f}) {
            const auto material = AddSquare(red, {}, size, (name + " 1").c_str())->material();
            material->SetMainTexture(Texture::White());
            // The two squares of a shader differ in this value, which keeps them from being joined
            // into one draw. The expected count is therefore 1 + 2 for every catalog entry.
            material->SetFloat("_Intensity", size);
            ++expected;
        }
    }
    EXPECT_EQ(host.Draw().drawCalls, expected);
}

}  // namespace
}  // namespace gorath
