/*
 * Drives two hand-operated trials. In the first, a press of space runs a timed task that plays the
 * attack, then particles, then either grows a neck or resets the figure, with headCount deciding
 * which. In the second, an element moves with the pointer during a drag and, on release, is sent
 * back to the position it had at Start while a ray is cast from the release point.
 */
#include "devtools/scripts/FigureTests.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/BoneLocatorScript.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Task.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

void DevHydraTest::Describe(Fields<DevHydraTest>& fields) {
    fields.Base<Component>();
    fields.Add("headCount", &DevHydraTest::headCount);
    fields.Add("minScale", &DevHydraTest::minScale);
    fields.Add("scaleDuration", &DevHydraTest::scaleDuration);
    fields.Add("easingType", &DevHydraTest::easingType);
    fields.Add("playParticlesAfterSeconds", &DevHydraTest::playParticlesAfterSeconds);
}
GORATH_REGISTER(DevHydraTest);

void DevHydraTest::Start() {
    animation = GetComponentInChildren<ClipPlayer>();
    neckBones = GetComponentsInChildren<BoneLocatorScript>(true);
    particles.clear();
    for (const Ref<BoneLocatorScript>& neck : neckBones) {
        // Kept even when the neck has no particle system, so that one index picks both a neck and
        // its particles.
        particles.push_back(neck->GetComponentInChildren<ParticleSystem>(true));
        neck->transform()->SetLocalScale(minScale);
    }
}

void DevHydraTest::Update() {
    if (Input::GetKeyDown(Key::Space)) StartTask(DoTheWholeThing());
}

Task DevHydraTest::DoTheWholeThing() {
    if (idx == 1) idx = 0;
    if (animation) animation->CrossFade("attack", 0.1f);
    co_await Seconds(playParticlesAfterSeconds);
    ++headCount;
    if (idx < std::ssize(particles) && particles[idx]) particles[idx]->Play();
    // The two waits add up to 0.75 seconds, so moving the particles does not move the growth: the
    // default 0.4 leaves 0.35 here.
    co_await Seconds(0.75f - playParticlesAfterSeconds);
    OnTargetUnitKilled(idx);
    ++idx;
    if (animation) animation->CrossFade("idle", 0.3f);
}

void DevHydraTest::OnTargetUnitKilled(int neck) {
    // From the default headCount of 1, the first run raises it to 2 and grows a neck; the second
    // raises it to 3 and resets everything.
    if (headCount > 2) return Reset();
    if (neck < 0 || neck >= std::ssize(neckBones)) return;
    Tween::On(neckBones[neck]->transform(), scaleDuration)
        .LocalScale(Vector3::one)
        .Eased(easingType);
}

void DevHydraTest::Reset() {
    for (const Ref<ParticleSystem>& system : particles) {
        if (system) system->Stop();
    }
    for (const Ref<BoneLocatorScript>& neck : neckBones) {
        // A growth still under way must end first, or it would go on writing over the small scale
        // set next.
        Tween::KillAll(neck->transform());
        neck->transform()->SetLocalScale(minScale);
    }
    headCount = 1;
}

void DragTestButtonController::Describe(Fields<DragTestButtonController>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(DragTestButtonController);

void DragTestButtonController::Start() {
    rememberedPosition = transform()->localPosition();
}

void DragTestButtonController::OnDrag(const PointerEvent& event) {
    const Ref<Transform> parent = transform()->parent();
    // The drag step is divided by the parent's overall scale because it is added to a local
    // position. Under a parent scaled by 2, a pointer step of 10 becomes a local step of 5.
    const Vector3 scale = parent ? parent->lossyScale() : Vector3::one;
    const Vector3 step{event.delta.x / scale.x, event.delta.y / scale.y, 0};
    transform()->SetLocalPosition(transform()->localPosition() + step);
}

void DragTestButtonController::OnEndDrag(const PointerEvent& event) {
    Tween::On(transform(), 0.15f)
        .LocalPath({transform()->localPosition(), rememberedPosition + Vector3{0, 200, 0},
                    rememberedPosition});
    const Ref<Camera> camera = Camera::main();
    // The flight home has already begun, so a scene without a main camera loses only the ray test.
    if (!camera) return;
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(event.position)))
        Destroy(hit->collider->gameObject().get());
}

}  // namespace gorath
