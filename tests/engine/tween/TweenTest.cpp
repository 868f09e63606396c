/*
 * Tests tweens by stepping the world in frames of fixed length and comparing the tweened value
 * after each one. Track plays the frames and collects the node's x, and completions counts the
 * finished tweens that were given count or a callback of their own. Durations are multiples of
 * tick, so the expected values can be worked out by hand.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenChain.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class TweenTest : public WorldTest {
protected:
    /// The object's x after each of some frames of a sixteenth of a second.
    std::vector<float> Track(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Step(1, tick);
            xs.push_back(node->localPosition().x);
        }
        return xs;
    }

    // A power of two, which a float holds exactly, so sums of frames carry no rounding error and
    // positions can be compared for equality.
    static constexpr float tick = 0.0625f;
    using Xs = std::vector<float>;
    Ref<Transform> node = GameObject::Create("Node")->transform();
    int completions = 0;
    Action<> count = [this] { ++completions; };
};

TEST(Ease, EveryShapeIsContinuousFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        // Starts just before 0 and ends just after 1, so that a jump at either end would show too.
        for (float t = -0.001f; t < 1.001f; t += 0.0005f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.0005f), 0.04) << EnumName(ease) << t;
    }
    // Spot values: 1 - 0.5² = 0.75 and 4 · 0.25³ = 0.0625. BackOut overshoots 1 on its way, and
    // BounceOut is at the low point between two bounces.
    EXPECT_FLOAT_EQ(Eased(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::CubicInOut, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::BackOut, 0.58f), 1.1, 1e-3);
    EXPECT_NEAR(Eased(Ease::BounceOut, 1.5f / 2.75f), 0.75, 1e-5);
}

TEST_F(TweenTest, StartsFromWhereThePropertyIsAfterTheDelay) {
    const Tween tween = Tween::On(node, 2 * tick)
                            .LocalPosition({4, 0, 0})
                            .Relative()
                            .Delay(2 * tick)
                            .OnComplete(count);
    Track(1);
    node->SetLocalPosition({10, 0, 0});
    // The delay ends with the second frame, and the start is read only then: from 10, moving by 4
    // in two frames gives 12 and 14. Three of four ticks have then passed, as the delay counts in
    // both times.
    EXPECT_EQ(Track(2), (Xs{10, 12}));
    EXPECT_EQ(tween.elapsed() / tween.totalDuration(), 0.75f);
    EXPECT_EQ(Track(2), (Xs{14, 14}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsAndPingPongs) {
    Tween::On(node, 2 * tick).LocalPosition({2, 0, 0}).Loops(2, LoopType::PingPong);
    // Two loops are one way there and one back. Without PingPong, as below, each loop begins at 0
    // again, but the frame that ends a loop still shows 2.
    EXPECT_EQ(Track(5), (Xs{1, 2, 1, 0, 0}));
    Tween::On(node, 2 * tick).LocalPosition({2, 0, 0}).Endless();
    EXPECT_EQ(Track(5), (Xs{1, 2, 1, 2, 1}));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0);
    Tween::On(node, tick).LocalScale({});
    Tween::On(node, tick).LocalPosition(Vector3::one).Unscaled();
    EXPECT_EQ(Track(1), Xs{1});
    EXPECT_EQ(node->localScale(), Vector3::one);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    const auto other = GameObject::Create("Other");
    auto shared = std::make_shared<Vector3>();
    Tween::On(node, tick).LocalPosition(Vector3::one).OnComplete(count);
    Tween::On(other->transform(), tick)
        .OnUpdate([&](float) { DestroyImmediate(other); })
        .LocalScale({})
        .OnComplete(count);
    Tween::On(shared, 2 * tick).Field(&Vector3::y, 8).OnComplete(count);
    Tween::KillAll(node);

    EXPECT_EQ(Track(1), Xs{0});
    EXPECT_EQ(shared->y, 4);
    // The tween does not keep its target alive. Otherwise it would finish in the next frame and
    // count a completion.
    shared.reset();
    Track(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AFailingTweenEndsAndTheOthersGoOn) {
    ExpectError("broken");
    const Tween broken =
        Tween::On(node, 1).OnUpdate([](float) { throw std::runtime_error("broken"); });
    Tween::On(node, tick).LocalPosition(Vector3::one);
    EXPECT_EQ(Track(1), Xs{1});
    EXPECT_FALSE(broken.isRunning());
}

TEST_F(TweenTest, AChainPlaysInOrderAndCanReplayItself) {
    // Declared ahead of the assignment because the callback refers to it by reference.
    Tween chain;
    chain = TweenChain(node)
                .Append(Tween::On(node, 2 * tick).LocalPosition({2, 0, 0}))
                .AppendPause(tick)
                .Append(Tween::On(node, 2 * tick).LocalPosition({10, 0, 0}))
                .OnComplete([&] {
                    if (++completions == 1) chain.Restart();
                });
    // One round is 1, 2, the pause at 2, then 6 and 10. The replay begins at 1 and not near 10, so
    // a restart goes back to the first start value.
    EXPECT_EQ(Track(11), (Xs{1, 2, 2, 6, 10, 1, 2, 2, 6, 10, 10}));
    chain.Restart();
    EXPECT_EQ(Track(1), Xs{1});
    chain.Complete();
    // Complete jumps to the end and still runs the callback, which makes this the third
    // completion.
    EXPECT_EQ(node->localPosition().x, 10);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, MovesMaterialValuesUntilKilledByTheMaterial) {
    const auto material = std::make_shared<Material>();
    material->SetColor(Color::red);
    Tween::On(material, 2 * tick)
        .Alpha(0)
        .Float("_Glow", 4)
        .Tint("_Rim", Color::blue)
        .MainTextureOffset({1, 0});
    Track(1);
    Tween::KillAll(material);
    Track(1);
    // All four values stand halfway after one of two ticks, and the frame after KillAll no longer
    // moves them.
    EXPECT_EQ(material->color(), Color::red.WithAlpha(0.5f));
    EXPECT_EQ(material->GetFloat("_Glow"), 2);
    EXPECT_EQ(material->GetColor("_Rim").b, 0.5f);
    EXPECT_EQ(material->mainTextureOffset().x, 0.5f);
}

TEST_F(TweenTest, TheNewerOfTwoTweensHasTheLastWord) {
    const auto sprite = Spawn<SpriteRenderer>();
    Tween::On(sprite, tick).Tint(Color::green);
    // Tint writes the whole colour, alpha included, so the half alpha survives only because this
    // newer tween is applied after it.
    Tween::On(sprite, tick).Alpha(0.5f);
    Track(1);
    EXPECT_EQ(sprite->color, Color::green.WithAlpha(0.5f));
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
    Tween::On(node, 4 * tick).Path({{0, 0, 0}, {2, 0, 0}, {8, 0, 0}});
    float expected = 0;
    // The pieces are 2 and 6 long, so four even frames cover 2 each. Giving both pieces equal time
    // would yield 1, 2, 5, 8.
    for (const float x : Track(4)) EXPECT_NEAR(x, expected += 2, 0.02);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    node->SetLocalPosition({5, 0, 0});
    Tween::On(node, 8 * tick).ShakeLocalPosition({1, 0, 0});
    for (const float x : Track(7)) EXPECT_TRUE(x != 5 && std::abs(x - 5) <= 1) << x;
    EXPECT_EQ(Track(1), Xs{5});
}

}  // namespace
}  // namespace gorath
