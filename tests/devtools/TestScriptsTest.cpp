#include <gmock/gmock.h>

#include <fstream>

#include "devtools/scripts/GermanyTestScript.h"
#include "devtools/scripts/TestScripts.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/UserFolders.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

class TestScriptsTest : public HttpTest {
protected:
    /// Opens the developers' scene, with the balancing tool's service at `balancingTool`.
    void Open(const std::string& balancingTool = "") {
        std::filesystem::create_directories(UserFolders::Config());
        std::ofstream(UserFolders::Config() / "settings.json")
            << R"({"balancingToolUrl": ")" << balancingTool << R"("})";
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
    EXPECT_EQ(points.front(), (Vector3{0, line->curve.Evaluate(0.05f) * 2, 0.5f}));
    EXPECT_EQ(points[9], (Vector3{0, 2, 5}));
    EXPECT_EQ(points.back(), (Vector3{0, 0, 10}));

    const Ref<RawImage> image = Script<MeshAnimationTester>()->GetComponent<RawImage>();
    StepSeconds(3);
    const Vector2 offset = image->material->mainTextureOffset();
    EXPECT_NEAR(offset.x, 0.75f, 0.02f);
    EXPECT_NEAR(offset.y, 0.5f, 0.02f);
}

TEST_F(TestScriptsTest, TheCameraConverterWorksInTheScreensProportions) {
    Open();
    const Ref<MayaCamConverter> converter = Script<MayaCamConverter>();
    converter->ConvertCameraSettings();
    EXPECT_FLOAT_EQ(converter->aspect, 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(converter->GetComponent<Camera>()->fieldOfView,
                    2 * std::atan(std::tan(0.45f) / converter->aspect));

    const GenericGorathEditorFilter filter{2, 5};
    EXPECT_TRUE(filter.IsDefined(5));
    EXPECT_FALSE(filter.IsDefined(3));
}

TEST_F(TestScriptsTest, TheBalancingToolIsLeftAloneWithoutAnAddress) {
    Open();
    const Ref<GermanyTestScript> web = Script<GermanyTestScript>();
    EXPECT_EQ(web->destination(), "");
    web->StartPost();
    StepSeconds(1);
    EXPECT_FALSE(web->isDone);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TestScriptsTest, TheBalancingToolIsFetchedAtTheStartAndPostedToOnRequest) {
    server->Get("/tool/Get.cshtml", [](const auto&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    server->Post("/tool/Post.cshtml", [](const auto&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    server.Start();
    Open(server.uri("/tool").ToString());
    const Ref<GermanyTestScript> web = Script<GermanyTestScript>();
    ASSERT_TRUE(Await([&] { return web->isDone; }));
    EXPECT_FALSE(web->error);

    web->StartPost();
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
