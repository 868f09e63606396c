#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Base of `ClipPlayer` and `Animator`, which choose clips and keep their times. It is stepped
/// between the updates and the late updates, and turns their choice into a pose and events.
class AnimationPlayer : public Component {
public:
    static void Describe(Fields<AnimationPlayer>& fields);

    AnimationPlayer();
    ~AnimationPlayer() override;

    /// Whether transforms are posed only for drawing. Only for bones that no game rule reads.
    bool cullWhenUnseen = false;
    bool unscaledTime = false;

protected:
    void OnEnable() override;

    /// Moves the clips on by `seconds`.
    virtual void Advance(float seconds) = 0;

    /// A pose is begun, given its clips and committed. A null clip stands for the rest pose.
    void BeginPose();
    void AddToPose(const AnimationClip* clip, float time, WrapMode wrap, float weight);
    void CommitPose();
    /// Writes what `CommitPose` put off because of culling.
    void PoseTransforms();

    /// Notes the events between two times of a clip. They are called once `Advance` is over.
    void PassEvents(const AnimationClip& clip, float from, float to, WrapMode wrap);

private:
    class Runner;
    struct Pose;

    void Step();

    std::unique_ptr<Pose> pose;
    std::vector<const ClipEvent*> dueEvents;
    bool isListed = false;
};

}  // namespace gorath
