/*
 * Boxes on moving bodies write each trigger callback into one shared journal, and the tests
 * compare the journal after every step. Box builds a body with a sensor and a collider, and
 * Stepped runs one step and hands over what was written. The last test asks the physics queries
 * directly, without a step.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sensor : Component {
    void OnTriggerEnter(BoxCollider& other) override {
        journal->push_back(name() + "+" + other.name());
        // The object goes away in the middle of the callback round, so the line above must do its
        // writing first.
        if (isFragile) DestroyImmediate(gameObject());
    }
    void OnTriggerExit(BoxCollider& other) override {
        journal->push_back(name() + "-" + other.name());
    }

    std::vector<std::string>* journal = nullptr;
    bool isFragile = false;
};

class Triggers : public WorldTest {
protected:
    Ref<BoxCollider> Box(std::string name, Vector3 position) {
        const auto body = Spawn<Rigidbody>(std::move(name));
        body->SetPosition(position);
        body->gameObject()->AddComponent<Sensor>()->journal = &journal;
        return body->gameObject()->AddComponent<BoxCollider>();
    }

    std::vector<std::string> Stepped() {
        Step();
        // The exchange empties the journal, so each call returns the entries of its own step and
        // of anything since the last one.
        return std::exchange(journal, {});
    }

    std::vector<std::string> journal;
};

TEST_F(Triggers, BothHearOfEachChangeOnce) {
    const auto a = Box("a", {});
    const auto b = Box("b", {3, 0, 0});
    b->attachedRigidbody()->MovePosition({0.9f, 0, 0});
    // MovePosition takes effect in the step, not at once. There b comes to 0.9 from a, closer than
    // the 1 at which two unit boxes touch.
    EXPECT_EQ(b->transform()->position().x, 3);
    EXPECT_THAT(Stepped(), ElementsAre("a+b", "b+a"));

    // The table of pairs grows without forgetting.
    for (int i = 0; i < 200; ++i) Box("far", {0, 0, 2.0f * static_cast<float>(i + 1)});
    EXPECT_THAT(Stepped(), IsEmpty());

    // The half widths now add up to 0.25 + 0.5 = 0.75, less than the distance of 0.9, so the pair
    // parts without either box moving.
    a->size = {0.5f, 1, 1};
    EXPECT_THAT(Stepped(), ElementsAre("a-b", "b-a"));
}

TEST_F(Triggers, SwitchingOffIsSilentAndSwitchingOnEnters) {
    Box("a", {});
    const auto b = Box("b", {});
    Stepped();
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_THAT(Stepped(), ElementsAre("a+b", "b+a"));
    b->SetEnabled(false);
    EXPECT_THAT(Stepped(), IsEmpty());
}

TEST_F(Triggers, AnObjectMayDestroyItselfInsideItsCallback) {
    Box("a", {})->GetComponent<Sensor>()->isFragile = true;
    Box("b", {});
    Box("c", {});
    // Once a is gone, b does not hear of it and the pair of a and c is not reported, while b and c
    // still meet as usual.
    EXPECT_THAT(Stepped(), ElementsAre("a+b", "b+c", "c+b"));
    EXPECT_THAT(Stepped(), IsEmpty());
}

TEST_F(Triggers, TurnedBoxesAndLayersKeepApart) {
    Box("a", {})->transform()->SetEulerAngles({0, 45, 0});
    // The bounds of the turned box reach 0.71 along x and z and so overlap this one, which starts
    // at 0.6. The boxes themselves stay apart: along the diagonal a ends at 0.5 and the corner
    // begins at 0.85.
    Box("corner", {1.1f, 0, 1.1f});
    Box("ghost", {})->meets = LayerMask::Only("Spirits");
    EXPECT_THAT(Stepped(), IsEmpty());
}

TEST_F(Triggers, QueriesSeeLayersScaleAndDistance) {
    const auto far = Box("far", {10, 0, 0});
    const auto near = Box("near", {5, 0, 0});
    // A mirrored scale must count by its size: the box covers x from 3 to 7, which a sphere of
    // radius 3.1 just reaches.
    near->transform()->SetLocalScale({-4, 1, 1});
    far->gameObject()->SetLayer(Layers::IndexOf("Units"));

    EXPECT_THAT(Physics::OverlapSphere({}, 3.1f), ElementsAre(near));
    EXPECT_THAT(Physics::OverlapSphere({}, 20, LayerMask::Only("Units")), ElementsAre(far));
    // Distance is in world units although the direction has length 2; counted in directions it
    // would be 1.5.
    EXPECT_FLOAT_EQ(Physics::Raycast({{}, {2, 0, 0}})->distance, 3);
    // The ray starts inside near and passes over it to far.
    EXPECT_EQ(Physics::Raycast({{5, 0, 0}, Vector3::right})->collider, far);
    EXPECT_FALSE(Physics::Raycast({{}, Vector3::right}, 2.9f));
}

}  // namespace
}  // namespace gorath
