/*
 * Exercises the scripts of the developers' scene, each found by type once Open has loaded that
 * scene. A test calls a script's methods, or sends input through a stepped host, then advances
 * frames and reads the script's public state or the objects it changed. The balancing tool tests
 * also need the inherited HTTP server, whose address reaches the script through a settings file,
 * so that file has to exist before the scene loads.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "battle/presentation/units/model/BoneLocatorScript.h"
#include "devtools/scripts/ContentScripts.h"
#include "devtools/scripts/FigureTests.h"
#include "devtools/scripts/GermanyTestScript.h"
#include "devtools/scripts/TestScripts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/RawImage.h"
#include "engine/host/SteppedHost.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeRenderTarget.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/ScreenElement.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

class TestScriptsTest : public HttpTest {
protected:
    /// Opens the developers' scene, with the balancing tool's service at `balancingTool`.
    void Open(const std::string& balancingTool = "") {
        // The settings come before the scene because the balancing tool is fetched as the scene
        // starts. The stream is a temporary that closes at the end of its statement, so the file
        // is complete by the time it is read.
        std::filesystem::create_directories(UserFolders::Config());
        std::ofstream(UserFolders::Config() / "settings.json")
            << R"({"balancingToolUrl": ")" << balancingTool << R"("})";
        // The camera test expects these proportions, and the drag test lets go at the middle of
        // this size.
        Screen::SetSize(1280, 720);
        Scenes::LoadNow("DevScripts");
        Step(2);
    }

    template <class T>
    static Ref<T> Script() {
        return FindComponent<T>();
    }
};

TEST_F(TestScriptsTest, TheSerializerWritesItsRecordsAndReadsThemBack) {
    Open();
    // The records the script should have written and loaded by itself as the scene started; the
    // test does not call it.
    MasterClass expected;
    expected.dataClasses = {{0, 0, "Data 0"}, {1, 0.5f, "Data 1"}, {2, 1, "Data 2"}};
    expected.otherDataClasses = {{4, 0, "Data 4"}, {5, 2, "Data 5"}, {6, 4, "Data 6"}};
    EXPECT_EQ(Script<TestSerializer>()->loadedMaster, expected);
    EXPECT_TRUE(std::filesystem::exists(TestSerializer::FilePath()));
}

TEST_F(TestScriptsTest, TheLineFollowsItsCurveAndTheImageScrolls) {
    Open();
    const Ref<TestLineRenderer> line = Script<TestLineRenderer>();
    line->SetLineRendererPoints();
    const std::vector<Vector3>& points = line->lr->positions;
    ASSERT_EQ(points.size(), 20u);
    // Point i lies at t = (i + 1) / 20, with y twice the curve's value and z ten times t. The
    // first is therefore at t = 0.05 and z = 0.5, the tenth at t = 0.5 and z = 5, and the last at
    // t = 1 and z = 10.
    EXPECT_EQ(points.front(), (Vector3{0, line->curve.Evaluate(0.05f) * 2, 0.5f}));
    EXPECT_EQ(points[9], (Vector3{0, 2, 5}));
    EXPECT_EQ(points.back(), (Vector3{0, 0, 10}));

    const Ref<RawImage> image = Script<MeshAnimationTester>()->GetComponent<RawImage>();
    StepSeconds(3);
    const Vector2 offset = image->material->mainTextureOffset();
    // The tolerance leaves room for the time not falling exactly on three seconds of frames.
    EXPECT_NEAR(offset.x, 0.75f, 0.02f);
    EXPECT_NEAR(offset.y, 0.5f, 0.02f);
}

TEST_F(TestScriptsTest, TheCameraConverterWorksInTheScreensProportions) {
    Open();
    const Ref<MayaCamConverter> converter = Script<MayaCamConverter>();
    converter->ConvertCameraSettings();
    EXPECT_FLOAT_EQ(converter->aspect, 1280.0f / 720.0f);
    // Turns a horizontal half angle of 0.45 radians into the full vertical one. At an aspect of
    // 1.778 the tangent 0.483 shrinks to 0.272, which gives about 0.53 radians.
    EXPECT_FLOAT_EQ(converter->GetComponent<Camera>()->fieldOfView,
                    2 * std::atan(std::tan(0.45f) / converter->aspect));

    const GenericGorathEditorFilter filter{2, 5};
    EXPECT_TRUE(filter.IsDefined(5));
    // 3 lies between the two given values and is still not defined, so they do not act as the ends
    // of a range.
    EXPECT_FALSE(filter.IsDefined(3));
}

TEST_F(TestScriptsTest, TheMirrorGetsTheCubeOfTheCamerasSurroundingsOnce) {
    Open();
    const Ref<CubemapperUtil> mirror = Script<CubemapperUtil>();
    EXPECT_TRUE(mirror->isCubemapSet);
    const std::shared_ptr<CubeRenderTarget> cube = Script<Cubemapper>()->GetRenderTexture();
    // A second request returns the same cube, not a newly made one.
    EXPECT_EQ(cube, Script<Cubemapper>()->GetRenderTexture());
    EXPECT_EQ(cube->width(), 128);
    EXPECT_EQ(mirror->GetComponent<MeshRenderer>()->material()->GetTexture("_Cube"), cube);
    const auto faces = Script<Cubemapper>()->sourceCamera->GetComponentsInChildren<Camera>();
    // One camera for each of a cube's six faces, and one more. The last in the list draws into the
    // cube's last face, which ties the cameras to the faces' order.
    ASSERT_EQ(faces.size(), 7u);
    EXPECT_EQ(faces.back()->targetTexture, cube->faces().back());
}

TEST_F(TestScriptsTest, TheSkinsBelowAFigureBecomeOneWithOneAtlas) {
    Open();
    const Ref<CombineAndAtlas> figure = Script<CombineAndAtlas>();
    // As they come the two settings differ, and the sources' renderers go; alike, they stay.
    for (const bool destroy : {false, true}) {
        figure->destroy = destroy;
        // Each round gets its own holder below the figure, so the checks at the end look at this
        // round's parts and not at those left from the round before.
        const Ref<GameObject> holder = GameObject::Create("Holder", figure->transform().get());
        for (const int part : {0, 1}) {
            const Ref<GameObject> object =
                GameObject::Create("Part" + std::to_string(part), holder->transform().get());
            const Ref<SkinnedMeshRenderer> skin = object->AddComponent<SkinnedMeshRenderer>();
            std::vector<Vertex> vertices(3);
            vertices[1].position = {1, 0, 0};
            vertices[2].position = {0, 1, 0};
            auto mesh = std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
            // The first vertex leans on three influences, of which the merged skin keeps two.
            std::vector<BoneWeights> weights(3);
            // The weights are bytes that add up to 255. Every influence names bone 0, so the
            // merged skin can only choose between them by weight.
            weights[0] = {.bones = {0, 0, 0, 0}, .weights = {40, 100, 115, 0}};
            mesh->SetSkin(weights, {Matrix4::identity});
            skin->mesh = mesh;
            skin->bones = {object->transform()};
            auto material = std::make_shared<Material>();
            material->SetMainTexture(std::make_shared<Texture>(16, 16));
            skin->SetMaterial(material);
        }
        figure->CombineMeshes();
        Step();
        // The merged renderer sits on the figure's own object, which takes the new name.
        EXPECT_EQ(figure->gameObject()->name(), "MESH");
        const Ref<SkinnedMeshRenderer> merged = figure->GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->mesh->vertices().size(), 6u);
        EXPECT_EQ(merged->bones.size(), 2u);
        // Vertex 3 is the first of the second part. That part's bone 0 moves up by one because the
        // first part has already brought a bone.
        EXPECT_EQ(merged->mesh->boneWeights()[3].bones[0], 1);
        const BoneWeights& twoBones = merged->mesh->boneWeights()[0];
        // The weakest influence, 40, is dropped and the others are sorted and scaled back to a sum
        // of 255: 115 / 215 * 255 gives 136 and 100 / 215 * 255 gives 119.
        EXPECT_THAT(twoBones.weights, testing::ElementsAre(136, 119, 0, 0));
        // Two textures 16 wide make an atlas 32 wide.
        EXPECT_EQ(merged->material()->mainTexture()->width(), 32);
        for (const int part : {0, 1}) {
            const Ref<Transform> source = holder->transform()->Find("Part" + std::to_string(part));
            EXPECT_FALSE(source->gameObject()->activeSelf());
            const Ref<SkinnedMeshRenderer> left = source->GetComponent<SkinnedMeshRenderer>();
            // The renderer survives in the round where destroy is true, the value that matches the
            // figure's other setting.
            EXPECT_EQ(static_cast<bool>(left), destroy) << destroy;
            // Bare, it draws with its kind's default, which has no texture.
            if (left) EXPECT_FALSE(left->sharedMaterial()->mainTexture());
        }
        // The next round merges only its own parts.
        Destroy(merged.get());
        Step();
    }
}

TEST_F(TestScriptsTest, TheHydraGrowsANeckAHeadAndStartsOverAfterTheThird) {
    Open();
    const Ref<DevHydraTest> hydra = Script<DevHydraTest>();
    ASSERT_EQ(hydra->neckBones.size(), 2u);
    const auto size = [&](int neck) { return hydra->neckBones[neck]->transform()->localScale().x; };
    // A neck that has not grown is scaled to almost nothing, not to zero.
    EXPECT_FLOAT_EQ(size(0), 0.0001f);

    hydra->StartTask(hydra->DoTheWholeThing());
    // Long enough for one whole round: the first neck reaches full size, the second stays small
    // and the count moves on to 2.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(size(0), 1);
    EXPECT_FLOAT_EQ(size(1), 0.0001f);
    EXPECT_EQ(hydra->headCount, 2);

    // Past two heads the necks all shrink back.
    hydra->StartTask(hydra->DoTheWholeThing());
    StepSeconds(1);
    EXPECT_EQ(hydra->headCount, 1);
    EXPECT_FLOAT_EQ(size(0), 0.0001f);
}

TEST_F(TestScriptsTest, ADraggedElementDestroysWhatItIsLetGoOverAndFliesHome) {
    Open();
    // Feeds input to the test's own world, at the same frame length that Step uses.
    SteppedHost host{world, frameSeconds};
    const Ref<DragTestButtonController> element = Script<DragTestButtonController>();
    const Ref<GameObject> target = GameObject::Find("Target");
    ASSERT_TRUE(target);
    // The target sits at the middle of the 1280 by 720 screen, so the element is let go over it.
    host.Drag(ScreenPointOf(*element->gameObject()).value(), {640, 360});
    Step(2);
    EXPECT_FALSE(GameObject::Find("Target"));
    // Half a second covers the flight back, after which the position must equal home exactly.
    StepSeconds(0.5);
    EXPECT_EQ(element->transform()->localPosition(), element->home());
}

TEST_F(TestScriptsTest, PPlaysTheChargeClipAndTheBackKeyQuits) {
    Open();
    SteppedHost host{world, frameSeconds};
    const Ref<ClipPlayer> clips = Script<AnimationTester>()->GetComponent<ClipPlayer>();
    host.Type("p");
    Step();
    EXPECT_TRUE(clips->IsPlaying("attackCharge"));
    EXPECT_FALSE(world.isQuitRequested());
    host.PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(world.isQuitRequested());
}

TEST_F(TestScriptsTest, TheBalancingToolIsLeftAloneWithoutAnAddress) {
    Open();
    const Ref<GermanyTestScript> web = Script<GermanyTestScript>();
    EXPECT_EQ(web->destination(), "");
    web->StartPost();
    StepSeconds(1);
    EXPECT_FALSE(web->isDone);
    // Covers both the fetch at the start and the post just asked for: neither may reach the
    // server.
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TestScriptsTest, TheBalancingToolIsFetchedAtTheStartAndPostedToOnRequest) {
    server->Get("/tool/Get.cshtml", [](const auto&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    server->Post("/tool/Post.cshtml", [](const auto&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    // The server has to be listening before Open, since its address goes into the settings and the
    // scene's start already sends the fetch.
    server.Start();
    Open(server.uri("/tool").ToString());
    const Ref<GermanyTestScript> web = Script<GermanyTestScript>();
    ASSERT_TRUE(Await([&] { return web->isDone; }));
    EXPECT_FALSE(web->error);

    web->StartPost();
    // isDone is still true from the fetch. A frame lets the post begin, since waiting at once
    // could accept the earlier result.
    Step();
    ASSERT_TRUE(Await([&] { return web->isDone; }));
    EXPECT_FALSE(web->error);
    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/tool/Get.cshtml");
    EXPECT_EQ(requests[0].get_param_value("FileName"), "TestFile");
    EXPECT_EQ(requests[1].get_param_value("FileContent"), "This is data from the Balancing Tool");
}

}  // namespace
}  // namespace gorath
