#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "support/engine/InterfaceTest.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {
namespace {

/// A mesh widget with a ball below it, in a scrolled window inside another window.
class MeshWidgetTest : public InterfaceTest {
protected:
    MeshWidgetTest() {
        Add("Menu", "Outer", R"({"position": [100, 40, 0],
            "Panel": {"depth": 5, "clips": true, "clipSize": [300, 200]}})");
        Add("Outer", "Inner", R"({"position": [60, 0, 0], "Panel": {"depth": 6, "clips": true,
            "clipSize": [240, 240], "clipSoftness": [12, 0], "clipOffset": [0, -30]}})");
        Add("Inner", "Stage", R"({"UiMeshRenderer": {"size": [200, 200]}, "children": {
            "Orb": {"include": "models/preview/ball", "scale": 60}}})");
        widget = &The<UiMeshRenderer>("Stage");
        ball = &The<MeshRenderer>("Orb");
        // The ball's own material, of which the widget has made its copy.
        source = widget->materialCopies().begin()->first;
    }

    std::shared_ptr<Material> copy() const { return ball->sharedMaterial(); }

    UiMeshRenderer* widget = nullptr;
    MeshRenderer* ball = nullptr;
    std::shared_ptr<Material> source;
};

TEST_F(MeshWidgetTest, ItsContentIsClippedToTheIntersectionOfTheWindowsAbove) {
    // Taken over when it was made: the ball draws with a copy, in the widget's queue.
    ASSERT_NE(copy(), source);
    host.Draw();
    EXPECT_EQ(copy()->renderQueue(), widget->drawCall->renderQueue);
    EXPECT_EQ(copy()->shader()->name, source->shader()->name + " 1");
    EXPECT_EQ(source->shader()->name.find(" 1"), std::string::npos);

    // The rectangle agrees with the windows' own idea of what they leave visible, to a pixel (of
    // this screen's 1136 by 640).
    const ClipRegion expected = The<Panel>("Inner").clipRegion().value();
    const Vector4 rect = copy()->GetVector("_PanelRect");
    EXPECT_NEAR(rect.x, expected.min.x, 1.5f / 1136);
    EXPECT_NEAR(rect.y, expected.min.y, 1.5f / 640);
    EXPECT_NEAR(rect.x + rect.z, expected.max.x, 1.5f / 1136);
    EXPECT_NEAR(rect.y + rect.w, expected.max.y, 1.5f / 640);
    // Both windows cut it: the inner one on the left, the outer one on the right.
    EXPECT_GT(expected.min.x, The<Panel>("Outer").clipRegion()->min.x);
    EXPECT_EQ(copy()->GetVector("_PanelSharpness"), (Vector4{240.0f / 12, float(1LL << 31), 0, 0}));

    // With no window clipping, the copies go back to the plain shader.
    The<Panel>("Inner").clips = false;
    The<Panel>("Outer").clips = false;
    host.Draw();
    EXPECT_EQ(copy()->shader()->name, source->shader()->name);
}

TEST_F(MeshWidgetTest, ItTintsAndHidesItsContentWithTheWidget) {
    widget->color = Color::red;
    host.Draw();
    EXPECT_EQ(ball->tint, Color::red);

    widget->SetAlpha(0);
    Step();
    EXPECT_FALSE(ball->enabled());
    widget->color = Color::green;
    Step();
    host.Draw();
    EXPECT_TRUE(ball->enabled());
    EXPECT_EQ(ball->tint, Color::green);

    The<Panel>("Inner").SetEnabled(false);
    Step();
    EXPECT_FALSE(ball->enabled());

    // What the content switches off itself stays off when the widget shows again.
    The<Panel>("Inner").SetEnabled(true);
    Step();
    EXPECT_TRUE(ball->enabled());
    ball->SetEnabled(false);
    widget->SetAlpha(0);
    Step();
    widget->SetAlpha(1);
    Step();
    EXPECT_FALSE(ball->enabled());
}

TEST_F(MeshWidgetTest, ANestedWidgetKeepsItsOwnContentAndGivesItBackWhenDestroyed) {
    GameObject& nested = Add("Stage", "Nested", R"({"UiMeshRenderer": {}, "children": {
        "Pebble": {"include": "models/preview/ball", "scale": 10}}})");
    MeshRenderer& pebble = The<MeshRenderer>("Pebble");
    ASSERT_NE(pebble.sharedMaterial(), source);
    // Each widget has a copy of its own, even of the same material.
    EXPECT_NE(pebble.sharedMaterial(), copy());

    widget->SetFloat("_Intensity", 1);
    EXPECT_EQ(copy()->GetFloat("_Intensity"), 1);
    EXPECT_EQ(pebble.sharedMaterial()->GetFloat("_Intensity"), 0);
    widget->SetFloat("_Intensity", 0.5f, true);
    EXPECT_EQ(pebble.sharedMaterial()->GetFloat("_Intensity"), 0.5f);
    EXPECT_EQ(source->GetFloat("_Intensity"), 0);

    DestroyImmediate(nested.GetComponent<UiMeshRenderer>().get());
    // The parent took the pebble over as soon as the nested widget was gone.
    EXPECT_EQ(pebble.sharedMaterial(), copy());
}

TEST_F(MeshWidgetTest, ContentIsTakenOverOnARefreshAndGivenBackOnAReset) {
    GameObject& other = Add("Stage", "Other", R"({"include": "models/preview/ball"})");
    MeshRenderer& second = *other.GetComponent<MeshRenderer>();
    const int layer = other.layer();
    widget->RefreshRenderers(false);
    EXPECT_NE(other.layer(), layer);
    // Two renderers of one material share one copy.
    EXPECT_EQ(second.sharedMaterial(), copy());
    widget->SetColor("_FlashColor", Color::blue);
    EXPECT_EQ(second.sharedMaterial()->GetColor("_FlashColor"), Color::blue);
    EXPECT_EQ(source->GetColor("_FlashColor"), Color::black);

    widget->ResetMaterials();
    EXPECT_EQ(ball->sharedMaterial(), source);
    EXPECT_EQ(second.sharedMaterial(), source);
    EXPECT_EQ(other.layer(), layer);

    // A model put below it later, and not refreshed for, is still drawn in its place.
    Step();
    EXPECT_NE(ball->sharedMaterial(), source);
}

}  // namespace
}  // namespace gorath
