/*
 * Sets up a camera, light and ground around a subject so that it fills the picture. Measure needs
 * no instance and yields a world-space box; Frame takes such a box and changes only the template
 * instance held in `root`. That template must therefore supply a Camera, a Lighting on its root
 * and a child named Ground.
 */
#include "drive/shot/Studio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace gorath::drive {
namespace {

// Keeps the camera at a distance from an empty or tiny box.
constexpr float smallestRadius = 0.5f;
constexpr float margin = 1.05f;
/// What reaches deeper than this floats, and gets no ground.
constexpr float deepestFooting = -0.6f;

}  // namespace

Studio::Studio() : root(Instantiate(Resources::LoadTemplate("preview/studio"))) {}

Bounds Studio::Measure(const GameObject& subject) {
    std::optional<Bounds> all;
    // The first box is taken as it is, so the origin is not drawn into the result.
    const auto include = [&](Bounds box) { all ? all->Encapsulate(box) : void(all = box); };
    for (Renderer* renderer : subject.GetComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        include(renderer->bounds());
        auto* system = dynamic_cast<ParticleSystem*>(renderer);
        if (!system) continue;
        // Particles kept in world space need no conversion, hence the identity matrix.
        const Matrix4 toWorld =
            system->worldSpace ? Matrix4() : system->transform()->localToWorld();
        for (const Particle& particle : system->particles()) {
            const Bounds box{particle.position, Vector3::one * (particle.startSize / 2)};
            include(box.Transformed(toWorld));
        }
    }
    return all.value_or(Bounds{});
}

void Studio::Frame(Bounds box, float yaw, float pitch) {
    const float radius = std::max(box.extents.magnitude(), smallestRadius);
    const Quaternion view = Quaternion::Euler(pitch, yaw, 0);
    // Undoing the view rotation gives the box's half width, height and depth along the camera's
    // own axes.
    const Vector3 seen = box.Transformed(Matrix4::TRS({}, view.inverse(), Vector3::one)).extents;

    const Ref<Camera> camera = root->GetComponentInChildren<Camera>();
    // Width is turned into the height it requires: a half width of 3.2 at 16:9 needs 1.8.
    const float halfHeight = std::max({seen.y, seen.x / camera->aspect(), smallestRadius});
    const float distance =
        halfHeight * margin / std::tan(camera->fieldOfView * Math::Deg2Rad / 2) + seen.z / 2;
    camera->transform()->SetRotation(view);
    camera->transform()->SetPosition(box.center + view * Vector3::back * distance);

    const Ref<Lighting> light = root->GetComponent<Lighting>();
    // Starting from default settings keeps repeated calls from adding up their turns; the light
    // follows yaw but not pitch.
    light->keyDirection = Quaternion::Euler(0, yaw, 0) * LightingSettings().keyDirection;
    light->shadowCenter = box.center;
    light->shadowSize = Vector3::one * std::max(radius * 2.5f, 4.0f);

    const Ref<Transform> ground = root->transform()->Find("Ground");
    // A box reaching down to -0.5 keeps the ground, one reaching -1 hides it.
    ground->gameObject()->SetActive(box.min().y > deepestFooting);
    ground->SetPosition(box.center.WithY(ground->position().y));
    ground->SetLocalScale(Vector3::one * (radius * 4));
}

}  // namespace gorath::drive
