/*
 * One point is taken to the screen and back by each conversion of the camera, in perspective and
 * in orthographic view, and the results must agree with the projection matrix.
 */
#include "engine/render/Camera.h"

#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionAndWithEachOther) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->transform()->SetPosition({0, 17, -4});
    camera->transform()->SetEulerAngles({35, 0, 0});
    // A scaled camera must see the same picture, so the scale has to stay out of the view.
    camera->transform()->SetLocalScale(Vector3::one * 0.01f);
    const Vector3 point{3, 0, 21};

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Vector3 clip = camera->viewProjectionMatrix().MultiplyPoint(point);
        EXPECT_GT(onScreen.x, 640);
        // Clip coordinates run from -1 to 1, so on a screen of 1280 by 720 they are shifted by 1
        // and multiplied by half its size.
        EXPECT_NEAR(onScreen.x, (clip.x + 1) * 640, 0.01);
        EXPECT_NEAR(onScreen.y, (clip.y + 1) * 360, 0.01);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3);

        const Ray ray = camera->ScreenPointToRay(onScreen.xy());
        // The point has y = 0 and so lies on this plane, where the ray must meet it.
        const Vector3 hit = ray.GetPoint(ray.IntersectPlane(Vector3::up, {}).value());
        EXPECT_LT(Vector3::Distance(hit, point), 1e-3);
    }
}

}  // namespace
}  // namespace gorath
