/*
 * Steps the enabled players in the animation phase and writes their clips to the scene. In a step
 * the subclass moves its clips on, commits a pose and notes the events it passed, which are called
 * afterwards. Transforms and other properties go through separate mixers over the same layers, so
 * that transforms can wait for drawing while properties are written at once.
 */
#include "engine/animation/AnimationPlayer.h"

#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/animation/ClipMixer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/OperationCall.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace gorath {

struct AnimationPlayer::Pose {
    std::vector<ClipLayer> layers;
    ClipMixer transforms{ClipMixer::Group::Transforms};
    ClipMixer properties{ClipMixer::Group::Properties};
    // Set by `CommitPose` and cleared by `PoseTransforms`, so that a commit reaches the transforms
    // once at most.
    bool transformsAreStale = false;
};

/// Steps the enabled players, in the order they were enabled.
class AnimationPlayer::Runner : public System {
public:
    Runner() { RenderScene::current().willDraw.Connect(this, &Runner::PoseForDrawing); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        // By index: a clip may activate an object that has a player of its own.
        for (std::size_t i = 0; i < players.size(); ++i) {
            // A player enabled during this loop is added at the end, and so still gets its step in
            // the same phase.
            AnimationPlayer* player = players[i];
            if (player && player->isActiveAndEnabled()) RunGuarded(player, [&] { player->Step(); });
        }
        // Entries are removed only after the loop, as removing them during it would shift the
        // indices and skip players.
        std::erase_if(players, [](AnimationPlayer* player) {
            if (!player) return true;
            // One that was only disabled is still seen, and stays until it has its last pose. The
            // running ones, nearly all, are kept without reaching into their pose and object.
            player->isListed =
                player->isActiveAndEnabled() ||
                (player->pose->transformsAreStale && player->gameObject()->activeInHierarchy());
            return !player->isListed;
        });
    }

    std::vector<Ref<AnimationPlayer>> players;

private:
    void PoseForDrawing() {
        for (AnimationPlayer* player : players) {
            if (player) player->PoseTransforms();
        }
    }
};

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    fields.Base<Component>();
    fields.Add("cullWhenUnseen", &AnimationPlayer::cullWhenUnseen);
    fields.Add("unscaledTime", &AnimationPlayer::unscaledTime);
}

AnimationPlayer::AnimationPlayer() : pose(std::make_unique<Pose>()) {}
AnimationPlayer::~AnimationPlayer() = default;

// `isListed` outlasts disabling until the runner next sweeps its list. A player that is switched
// off and on again before that keeps its place and is not stepped twice.
void AnimationPlayer::OnEnable() {
    if (!std::exchange(isListed, true)) World::Get<Runner>().players.emplace_back(this);
}

void AnimationPlayer::Step() {
    dueEvents.clear();
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // The calls wait until `Advance` is over, so they cannot change what is playing while its
    // times are being moved. Any of them may destroy this player, hence the check before each use
    // of `gameObject()`.
    for (const ClipEvent* event : dueEvents) {
        if (isDestroyed() || SendOperation(*gameObject(), event->call, event->argument)) continue;
        Log::Warning(Format("{0}: nothing answers the clip event \"{1}\"", gameObject()->path(),
                            event->call));
    }
}

void AnimationPlayer::BeginPose() {
    pose->layers.clear();
}

void AnimationPlayer::AddToPose(const AnimationClip* clip, float time, WrapMode wrap,
                                float weight) {
    pose->layers.push_back({clip, clip ? clip->Wrapped(time, wrap) : 0, weight});
}

void AnimationPlayer::CommitPose() {
    pose->transformsAreStale = true;
    if (!cullWhenUnseen) PoseTransforms();
    pose->properties.Apply(*transform(), pose->layers);
}

void AnimationPlayer::PoseTransforms() {
    if (std::exchange(pose->transformsAreStale, false))
        pose->transforms.Apply(*transform(), pose->layers);
}

// Expects unwrapped times, which `Passes` needs to tell one loop from the next. The pointers lead
// into `clip.events`, so that list must stay as it is until `Step` has made the calls.
void AnimationPlayer::PassEvents(const AnimationClip& clip, float from, float to, WrapMode wrap) {
    for (const ClipEvent& event : clip.events) {
        if (clip.Passes(event, from, to, wrap)) dueEvents.push_back(&event);
    }
}

}  // namespace gorath
