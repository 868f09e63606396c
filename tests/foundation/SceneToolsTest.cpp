/*
 * Builds small hierarchies in a test world and checks the helpers that search, sort, place and
 * measure objects in them. `Node` supplies bare transforms and `FlatCamera` an orthographic view
 * of known scale, so the expected positions can be worked out by hand. Behaviours need frames to
 * pass, through `Step` or a `SteppedHost`, before their results are read.
 */
#include "engine/host/SteppedHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/lists/Container.h"
#include "foundation/scene/Anchor.h"
#include "foundation/scene/DragDeltaBehaviour.h"
#include "foundation/scene/GameObjectExtensions.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/TransformUtility.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class SceneToolsTest : public WorldTest {
protected:
    static Ref<Transform> Node(std::string name, Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->transform();
    }

    /// Sees the origin in the middle of the screen, with `pixels` to a unit.
    Ref<Camera> FlatCamera(float pixels) {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->orthographic = true;
        // The orthographic size is half the view's height in units. On a screen 600 pixels high,
        // 10 pixels to a unit give 600 / 2 / 10 = 30.
        camera->orthographicSize = Screen::size().y / 2 / pixels;
        camera->transform()->SetPosition({0, 0, -10});
        return camera;
    }
};

TEST_F(SceneToolsTest, SearchesAndSortsABranch) {
    const auto root = Node("Root"), off = Node("Off", root), near = Node("Near", root);
    const auto far = Node("Far", root), hand = Node("Left Hand", near);
    // The search begins with the given node itself and ignores case.
    EXPECT_EQ(TransformUtility::FindChild(root, "root"), root);
    EXPECT_EQ(TransformUtility::FindChild(root, "hand", StringUtility::MatchType::EndsWith), hand);
    EXPECT_EQ(TransformUtility::CountAllChildren(root), 4);
    // This search begins above the node: `hand` has a Transform of its own, yet `near` is found.
    EXPECT_EQ(TransformUtility::GetComponentInParents<Transform>(hand), near);

    off->gameObject()->SetActive(false);
    TransformExtensions::SetLocalPosZ(off, 9);
    TransformExtensions::SetLocalPosZ(far, 5);
    GameObjectExtensions::SortChildren(root->gameObject());
    // Active children are sorted by falling z, 5 before 0. `off` has the largest z, 9, but is
    // inactive and so goes last.
    EXPECT_EQ(root->children(), (std::vector{far, near, off}));
}

TEST_F(SceneToolsTest, CentresOneThingOverAnotherAcrossCameras) {
    const auto a = Node("A"), b = Node("B");
    a->SetPosition({0, 0, 3});
    b->SetPosition({1, 2, 0});
    ExtensionMethods::CenterOnTransform(a, b, FlatCamera(10), FlatCamera(40));
    // At 40 pixels to a unit `b` appears 40 and 80 pixels from the middle, which at 10 to a unit
    // is (4, 8). `a` keeps its own depth of 3.
    EXPECT_LT(Vector3::Distance(a->position(), {4, 8, 3}), 0.001f);
}

TEST_F(SceneToolsTest, MeasuresOnlyDragsThatBeginOnTheObject) {
    SteppedHost host(world);
    FlatCamera(10);
    const Ref<DragDeltaBehaviour> drag = Spawn<DragDeltaBehaviour>();
    drag->gameObject()->AddComponent<BoxCollider>();
    const Vector2 middle = Screen::size() / 2;

    host.Press(middle);
    host.MovePointer(middle + Vector2{30, -10});
    EXPECT_NEAR(drag->deltaX, 3, 0.001);
    EXPECT_NEAR(drag->deltaY, -1, 0.001);
    host.MovePointer(middle + Vector2{30, -10});
    EXPECT_EQ(drag->deltaX, 0) << "a frame without movement measures none";
    host.MovePointer(middle + Vector2{50, -10});
    host.Release(middle + Vector2{50, -10});
    host.Step();
    EXPECT_EQ(drag->deltaX, 0) << "the last movement is not repeated once the finger is up";
    EXPECT_TRUE(drag->didStartTouchOnThis);

    // Ten units beside the object, so the press misses the collider, and reaching the object later
    // does not turn it into a drag.
    host.Press(middle + Vector2{100, 0});
    host.MovePointer(middle);
    EXPECT_FALSE(drag->didStartTouchOnThis);
    EXPECT_EQ(drag->deltaX, 0);
}

TEST_F(SceneToolsTest, AnAnchorFollowsUntilItIsToRunOnlyOnce) {
    const Ref<Anchor> anchor = Spawn<Anchor>();
    anchor->container = Node("Leader");
    anchor->localOffset = {1, 0, 0};
    // The first frame puts the anchor at 11. `runOnce`, set after that, still allows one more run,
    // to 20 + 1 = 21; the move to 30 is not followed.
    for (const float x : {10.0f, 20.0f, 30.0f}) {
        anchor->container->SetLocalPosition({x, 0, 0});
        Step();
        anchor->runOnce = true;
    }
    EXPECT_EQ(anchor->transform()->localPosition().x, 21);
}

TEST_F(SceneToolsTest, ARowIsParentedAndScaledOnlyOnce) {
    const auto list = Node("List");
    Container row(Node("Row")->gameObject());
    row.SetParent(list);
    row.SetParent(nullptr);
    row.SetScale({2, 2, 2});
    row.SetScale(Vector3::one);
    EXPECT_EQ(row.modelTransform()->parent(), list);
    EXPECT_EQ(row.modelTransform()->localScale().x, 2);
}

}  // namespace
}  // namespace gorath
