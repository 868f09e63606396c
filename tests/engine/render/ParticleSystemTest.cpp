/*
 * Runs particle systems through simulated frames and checks how many particles live and where they
 * are. Each system is set up from JSON on an inactive object and starts when that object is
 * activated; the tests then step the world and look at the result. Several rely on the state being
 * right at whatever moment it is asked for, however long nobody looked.
 */
#include "engine/render/ParticleSystem.h"

#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> Make(std::string_view settings, Transform* parent = nullptr) {
        const Ref<GameObject> object = GameObject::Create("Particles", parent);
        // Components wake at the first activation, so the settings are read before the system
        // starts with them.
        object->SetActive(false);
        const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
        ReadJson(*system, Json::Parse(settings));
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, OneLateLookSeesWhatLookingEveryFrameSees) {
    const auto settings = R"({"loop": true, "duration": 0.7, "rate": 10, "burst": 3, "drag": 2,
                              "gravity": 9, "velocity": [4, 5, 0], "startLifetime": 1.03})";
    const Ref<ParticleSystem> watched = Make(settings);
    const Ref<ParticleSystem> ignored = Make(settings);
    for (int i = 0; i < 150; ++i) {
        Step();
        // Asking for the particles is what brings this system up to date in each frame; the other
        // is not asked until the end.
        watched->particles();
    }
    // After 150 frames of 0.02 s, at 3 s, what was born after 1.97 s still lives: 10 from the
    // rate, and the bursts of 3 from the rounds begun at 2.1 s and 2.8 s.
    ASSERT_EQ(watched->particleCount(), 10 + 2 * 3);
    ASSERT_EQ(ignored->particleCount(), watched->particleCount());
    const auto oldest = [](ParticleSystem* system) {
        // All lifetimes are equal here, so the least time remaining marks the oldest particle.
        return std::ranges::min(system->particles(), {}, &Particle::remainingLifetime).position;
    };
    EXPECT_LT(Vector3::Distance(oldest(watched), oldest(ignored)), 1e-3);
    EXPECT_GT(oldest(watched).x, 1);
}

TEST_F(ParticleSystemTest, ItPlaysThroughDelayEmissionAndLifetimeAndCanPlayAgain) {
    const Ref<ParticleSystem> system =
        Make(R"({"startDelay": 0.5, "duration": 0.5, "burst": 4, "startLifetime": [0.9, 1]})");
    StepSeconds(0.4);
    EXPECT_EQ(system->particleCount(), 0);
    // At 1.2 s the emission has ended, but the burst from 0.5 s lives until 1.4 s at least, and
    // that keeps the system playing.
    StepSeconds(0.8);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_TRUE(system->isPlaying());
    StepSeconds(1);
    EXPECT_FALSE(system->isPlaying());

    system->Play();
    StepSeconds(0.6);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopLetsThemLiveAndClearEndsThemAlsoBelow) {
    const Ref<ParticleSystem> parent = Make("{}");
    const Ref<ParticleSystem> child = Make(R"({"loop": true, "rate": 10})", parent->transform());
    StepSeconds(0.5);
    parent->Stop();
    StepSeconds(0.2);
    // Half a second at rate 10 made 5. Stopping the parent also stopped the child's emission, so
    // 0.2 s more add none.
    EXPECT_EQ(child->particleCount(), 5);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, SwitchesActOnlyFromWhenTheyAreThrown) {
    const Ref<ParticleSystem> system = Make(R"({"loop": true, "rate": 10, "startLifetime": 9})");
    StepSeconds(1);
    system->SetEnableEmission(false);
    StepSeconds(1);
    system->SetEnableEmission(true);
    system->Emit(3);
    system->SetEnabled(false);
    system->SetEnabled(true);
    // 10 from the first second and 3 emitted by hand. The second without emission is not made up
    // for, and disabling the component keeps its particles.
    EXPECT_EQ(system->particleCount(), 13);

    system->gameObject()->SetActive(false);
    StepSeconds(1);
    system->gameObject()->SetActive(true);
    StepSeconds(0.2);
    // Deactivating the object ends the 13 particles, although they had years of 9 s ahead, and the
    // new start gives 0.2 s * 10 = 2.
    EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticleSystemTest, WorldParticlesLieAlongTheWayThatWasTakenUnseen) {
    const Ref<ParticleSystem> system =
        Make(R"({"worldSpace": true, "rate": 2, "startLifetime": 2})");
    system->transform()->SetLocalScale(Vector3::one * 3);
    for (int frame = 1; frame <= 50; ++frame) {
        system->transform()->SetPosition({frame <= 25 ? 10.0f : 20.0f, 0, 0});
        // The particles are not asked for in this loop, so their birthplaces must come from the
        // path as it was at each birth and not from where the system stands at the end.
        Step();
    }
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_FLOAT_EQ(system->particles()[0].position.x, 10);
    EXPECT_FLOAT_EQ(system->particles()[1].position.x, 20);
    EXPECT_FLOAT_EQ(system->particles()[1].startSize, 3);
}

}  // namespace
}  // namespace gorath
