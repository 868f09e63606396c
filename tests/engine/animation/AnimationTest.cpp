/*
 * Plays small clips on a puppet with one bone and compares the bone's x after each frame with
 * values that can be worked out by hand. The base fixture provides two clip documents, and Add
 * puts a player with the given settings on the puppet; Track then steps the world and collects the
 * positions. What clips and states call ends up in the puppet's notes, whose text shows which
 * calls came and in what order. The same clips serve the ClipPlayer tests and, through a small
 * state machine, those of the Animator.
 */
#include <gmock/gmock.h>

#include "base/math/Color.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipTrack.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

// What the clips act on: glow is a field that a track can animate, Note and Vanish are operations
// that an event can call by name.
struct Puppet : Component {
    static void Describe(Fields<Puppet>& fields) {
        fields.Add("glow", &Puppet::glow);
        fields.Operation("Note", &Puppet::Note);
        fields.Operation("Vanish", &Puppet::Vanish);
    }
    void Note(const std::string& text) { notes += text; }
    // Immediate, so the object is gone while the clip that called this may still have events to
    // hand out.
    void Vanish() { DestroyImmediate(gameObject()); }

    Color glow;
    std::string notes;
};

// Its + and - marks land in the same text as the notes of clip events, which shows the order
// between the two.
struct NotingBehaviour : StateBehaviour {
    static void Describe(Fields<NotingBehaviour>& fields) {
        fields.Base<StateBehaviour>();
        fields.Add("mark", &NotingBehaviour::mark);
    }
    void OnStateEnter(Animator& animator) override {
        animator.GetComponent<Puppet>()->Note("+" + mark);
    }
    void OnStateExit(Animator& animator) override {
        animator.GetComponent<Puppet>()->Note("-" + mark);
    }

    std::string mark;
};
GORATH_REGISTER(NotingBehaviour);

/// Frames last a sixteenth of a second, and both clips four frames.
class AnimationTest : public WorldTest {
protected:
    // The samples of walk are spread evenly over its length, so x grows by 1 a frame; hit goes
    // from 20 to 24 in the same time and holds a scale of 3. The path Missing names a child that
    // the puppet does not have, and walk must play regardless.
    AnimationTest() {
        AddDocument("walk", R"({"length": 0.25, "wrap": "Loop",
            "tracks": [{"path": "Bone", "property": "position", "samples": [0,0,0, 2,0,0, 4,0,0]},
                       {"path": "Missing", "property": "scale", "samples": [1,1,1]}],
            "events": [{"time": 0, "call": "Note", "argument": "w"}]})");
        AddDocument("hit", R"({
            "tracks": [{"path": "Bone", "property": "position", "keys": [[0, 20], [0.25, 24]]},
                       {"path": "Bone", "property": "scale", "keys": [[0, 3]]}],
            "events": [{"time": 0.25, "call": "Note", "argument": "h"}]})");
    }

    template <class Player>
    Ref<Player> Add(std::string_view settings) {
        ReadContext context;
        context.typeNames = context.isStrict = true;
        // The object is inactive while the player is added and filled, so the player becomes
        // active with its settings already in place.
        object->SetActive(false);
        const Ref<Player> player = object->AddComponent<Player>();
        ReadJson(*player, Json::Parse(settings), context);
        object->SetActive(true);
        return player;
    }

    /// The bone's x after each of some frames.
    using Xs = std::vector<float>;
    Xs Track(int frames) {
        Xs xs;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.0625);
            xs.push_back(bone->localPosition().x);
        }
        return xs;
    }

    // The order matters: object is taken from puppet, and bone is created below object.
    Ref<Puppet> puppet = Spawn<Puppet>();
    Ref<GameObject> object = puppet->gameObject();
    Ref<Transform> bone = GameObject::Create("Bone", object->transform())->transform();
};

using ClipPlayerTest = AnimationTest;
constexpr std::string_view twoClips = R"({"clips": ["walk", "hit"]})";

TEST_F(ClipPlayerTest, LoopsItsDefaultClipAndCallsItsEventOncePerLoop) {
    Add<ClipPlayer>(twoClips);
    // The fourth and the eighth frame land on the loop's end, which shows as its start. Time 0 is
    // thus touched three times, counting the beginning, but two loops give just two calls.
    EXPECT_EQ(Track(8), (Xs{1, 2, 3, 0, 1, 2, 3, 0}));
    EXPECT_EQ(puppet->notes, "ww");
}

TEST_F(ClipPlayerTest, PlayKeepsTimeAndSpeedAndAOnceClipEndsOnItsLastPose) {
    const auto player = Add<ClipPlayer>(twoClips);
    ClipState& hit = player->State("hit");
    // Half speed moves the clip by 0.03125 seconds a frame. From 0.125, where x is 22, that gives
    // 22.5 after one frame and 24 after four, and the fifth frame holds the last pose.
    hit.time = 0.125f;
    hit.speed = 0.5f;
    player->Play("hit");
    EXPECT_EQ(Track(5), (Xs{22.5f, 23, 23.5f, 24, 24}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(puppet->notes, "h");

    // Backwards at double speed, a frame takes off 0.125 seconds: from the end at 24 the bone
    // passes 22 and reaches 20, where the clip is over.
    hit.speed = -2;
    player->Play("hit");
    hit.SetNormalizedTime(1);
    EXPECT_EQ(Track(2), (Xs{22, 20}));
    EXPECT_FALSE(player->IsPlaying("hit"));
    EXPECT_FALSE(player->Play("fly"));
}

TEST_F(ClipPlayerTest, FadesFromAnEndedClipToAQueuedOneAndLetsGoOfItsBones) {
    const auto player = Add<ClipPlayer>(twoClips);
    player->Play("hit");
    player->CrossFadeQueued("walk", 0.125f);
    Track(4);
    // One frame is half of the fade of 0.125 seconds, so the held 24 of hit and the 1 of walk
    // count equally. Since walk has no scale, the 3 of hit mixes with the bone's own 1 to 2.
    EXPECT_EQ(Track(1), Xs{(24 + 1) / 2.0f});
    EXPECT_EQ(bone->localScale().x, 2);
    EXPECT_EQ(Track(1), Xs{2});
    EXPECT_EQ(bone->localScale().x, 1);
    // With hit faded out, no clip that still plays drives the scale, so a value set from outside
    // has to stay.
    bone->SetLocalScale({});
    Track(1);
    EXPECT_EQ(bone->localScale().x, 0);
}

TEST_F(ClipPlayerTest, ACulledPlayerKeepsTimeAndPosesOnlyForDrawing) {
    Add<ClipPlayer>(R"({"clips": ["hit"], "cullWhenUnseen": true})");
    // Six frames go past the end of the clip without moving the bone, yet its event is called. The
    // signal before drawing then applies the final pose at once.
    EXPECT_EQ(Track(6).back(), 0);
    EXPECT_EQ(puppet->notes, "h");
    RenderScene::current().willDraw();
    EXPECT_EQ(bone->localPosition().x, 24);
}

TEST_F(ClipPlayerTest, DrivesRotationsActivityAndFieldsUntilItsEventDestroysIt) {
    // Puppet has no field of this name; the track is reported and the others play on.
    ExpectError("Puppet.gloom");
    Add<ClipPlayer>(R"({"clips": [{"name": "all", "tracks": [
        {"property": "rotation", "keys": [[0, 0], [0.25, [0, 360, 0]]]},
        {"path": "Bone", "property": "quaternion", "samples": [0,0,0,1, 0,-1,0,-1]},
        {"path": "Bone", "property": "active", "keys": [[0, true], [0.1875, false]]},
        {"property": "Puppet.glow", "keys": [[0, "#000"], [0.25, "#F00", "QuadIn"]]},
        {"property": "Puppet.gloom", "keys": [[0, 1]]}],
        "events": [{"time": 0.25, "call": "Vanish"}, {"time": 0.25, "call": "Note"}]}]})");
    Track(2);
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 180, 0.01);
    // The second sample is the negative of (0, 1, 0, 1), which is the same rotation. Taken the
    // short way, the middle is (0, 0.5, 0, 1), an angle of 2 * atan(0.5) = 53.13 degrees.
    EXPECT_NEAR(bone->localEulerAngles().y, 53.13, 0.01);
    // Halfway through the time, QuadIn has gone 0.5 * 0.5 = 0.25 of the way from black to red.
    EXPECT_EQ(puppet->glow, (Color{0.25f, 0, 0}));
    EXPECT_TRUE(bone->gameObject()->activeSelf());
    Track(1);
    EXPECT_FALSE(bone->gameObject()->activeSelf());
    // Step and not Track, which would read the bone after Vanish has destroyed it with its parent.
    // Note is due at the same moment as Vanish, so the player must cope with an event whose target
    // has just gone.
    Step(2, 0.0625);
    EXPECT_FALSE(object);
}

TEST_F(ClipPlayerTest, DrivesOnlyTheRenderersOwnCopyOfAMaterial) {
    const auto shared = std::make_shared<Material>();
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    Add<ClipPlayer>(R"({"clips": [{"name": "fade", "tracks": [
        {"property": "material._Alpha", "keys": [[0, 1], [0.25, 0]]}]}]})");
    Track(1);
    // One frame of four takes the value from 1 to 0.75 on the renderer's own material. The shared
    // one must keep its 1, or every other renderer using it would fade too.
    EXPECT_EQ(renderer->material()->GetFloat("_Alpha"), 0.75f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1);
}

TEST_F(AnimationTest, AnAnimatorsClipDrivesItsOwnParameterLikeACurve) {
    const Ref<Animator> animator = Add<Animator>(R"({"controller": {
        "parameters": {"Alpha": "Float"},
        "states": [{"name": "Fade", "clip": {"tracks": [
            {"property": "Animator.Alpha", "keys": [[0, 1], [0.25, 0]]}]}}]}})");
    Track(1);
    EXPECT_EQ(animator->GetFloat("Alpha"), 0.75f);
    Track(3);
    EXPECT_EQ(animator->GetFloat("Alpha"), 0);
}

class AnimatorTest : public AnimationTest {
protected:
    std::string_view state() const { return animator->currentState().name; }

    // Initialised after the base class, whose constructor has by then added the walk and hit
    // documents that the states name.
    Ref<Animator> animator = Add<Animator>(R"({"controller": {
        "parameters": {"ouch": "Trigger", "rest": "Trigger", "mood": "Int", "armoured": "Bool"},
        "states": [
            {"name": "Walk", "clip": "walk", "behaviours": [{"$type": "NotingBehaviour", "mark": "W"}],
             "transitions": [{"to": "Rest", "when": ["rest", "mood > 1"], "exitTime": 1}]},
            {"name": "Hit", "tag": "Busy", "clip": "hit", "transitions": [{"to": "Walk", "duration": 0.125}]},
            {"name": "Rest"}],
        "anyState": [{"to": "Hit", "when": ["ouch", "!armoured"]}]}})");
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    animator->SetBool("armoured", true);
    animator->SetTrigger(Animator::StringToHash("ouch"));
    EXPECT_EQ(Track(2), (Xs{1, 2}));
    animator->SetBool("armoured", false);
    // The trigger set two frames earlier was kept while armoured blocked it. The transition has no
    // duration, so x jumps to the first pose of hit at once.
    EXPECT_EQ(Track(2), (Xs{20, 21}));
    EXPECT_TRUE(animator->currentState().IsTag("Busy"));
    // Hit leaves by itself when its clip ends at 24. Half of the fade gives (24 + 1) / 2 = 12.5,
    // and then walk is alone at 2; a trigger that was not used up would have led back to Hit.
    EXPECT_EQ(Track(5), (Xs{22, 23, 24, 12.5f, 2}));
    EXPECT_EQ(puppet->notes, "+Ww-W+Whw");
}

TEST_F(AnimatorTest, AnExitTimeComesRoundOnceInEveryLoop) {
    animator->SetTrigger("rest");
    // The end of the first loop passes in the fourth frame while mood still forbids the
    // transition. The next chance is the eighth frame, so frames six and seven stay in Walk
    // although the conditions hold.
    Track(5);
    animator->SetInteger("mood", 2);
    Track(2);
    EXPECT_EQ(state(), "Walk");
    Track(1);
    EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorTest, PlayRestartsOnlyWithATimeAndUnknownNamesAreHarmless) {
    // The time is a share of the clip: a quarter of 0.25 seconds is x = 21, and the frame that
    // follows makes it 22.
    animator->Play("Hit", 0.25f);
    EXPECT_EQ(Track(1), Xs{22});
    // Hit is already playing, so without a time this changes nothing and x goes on to 23.
    animator->Play("Hit");
    animator->Play("Fly");
    animator->SetTrigger("jump");
    EXPECT_EQ(Track(1), Xs{23});
    animator->Play("Hit", 0);
    EXPECT_EQ(Track(1), Xs{21});
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResetsEvenWhileDisabled) {
    animator->Play("Hit");
    Track(1);
    animator->SetEnabled(false);
    EXPECT_EQ(Track(1), Xs{21});
    animator->SetEnabled(true);
    EXPECT_EQ(Track(1), Xs{22});

    // Had the trigger survived the deactivation, the next frame would show Hit at 20 and not Walk
    // at 1.
    animator->SetTrigger("ouch");
    animator->SetEnabled(false);
    object->SetActive(false);
    animator->SetEnabled(true);
    object->SetActive(true);
    EXPECT_EQ(Track(1), Xs{1});
}

TEST_F(AnimationTest, MistakesInContentAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name": "A", "transitions": [{"to": "B"}]}])", "no state \"B\""},
        {R"([{"name": "A", "transitions": [{"to": "A", "when": ["x > 1"]}]}])",
         "no parameter \"x\""},
        {R"([{"clip": {"tracks": [{"property": "postion", "keys": [[0, 0]]}]}}])", "postion"},
        {R"([{"clip": {"tracks": [{"property": "scale", "samples": [1, 1]}]}}])", "tracks[0]"}};
    // Each case holds just the states and is wrapped into a controller here. The mistakes must
    // surface while reading, with a message that names the wrong word or, for a sample with two
    // numbers where scale needs three, the track.
    for (const auto& [states, message] : cases) {
        Json controller;
        controller["states"] = Json::Parse(states);
        EXPECT_THAT([&] { FromJson<std::shared_ptr<AnimatorController>>(controller); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace gorath
