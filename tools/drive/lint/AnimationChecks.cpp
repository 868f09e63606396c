// The content check of clips: each track and event must find what it names.

#include <algorithm>
#include <stdexcept>

#include "base/text/Format.h"
#include "drive/lint/Lint.h"
#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipTrack.h"
#include "engine/scene/Transform.h"

namespace gorath::drive {
namespace {

// Throws instead of logging, so the first name that finds nothing ends the check of its clip. Text
// comes out as: clip "walk": no object "Arm/Hand".
void Require(bool isThere, const AnimationClip& clip, std::string_view what,
             std::string_view name) {
    if (!isThere)
        throw std::invalid_argument(Format("clip \"{0}\": no {1} \"{2}\"", clip.name, what, name));
}

void CheckClip(const AnimationClip& clip, const Component& player) {
    for (const ClipTrack& track : clip.tracks) {
        // An empty path means the player's own object; any other is looked up from the player's
        // transform.
        const Ref<Transform> target =
            track.path.empty() ? player.transform() : player.transform()->Find(track.path);
        // Must stay ahead of the binding below, which dereferences `target`.
        Require(target, clip, "object", track.path);
        if (track.kind == ClipTrack::Kind::Other) BindProperty(track, *target->gameObject());
    }
    for (const ClipEvent& event : clip.events) {
        const auto answers = [&](const Component* each) {
            return each->type().HasOperation(event.call);
        };
        // One component of any type on the player's own object is enough to answer an event;
        // components on its children are not asked.
        Require(std::ranges::any_of(player.gameObject()->components(), answers), clip, "operation",
                event.call);
    }
}

void CheckPlayers(GameObject& root) {
    // Each clip gets a guarded run of its own, inside the loop over states, so every call of
    // `CheckClip` is tied to the player that uses the clip.
    for (ClipPlayer* player : root.GetComponentsInChildren<ClipPlayer>(true)) {
        for (const ClipState& state : player->states())
            RunGuarded(player, [&] { CheckClip(*state.clip, *player); });
    }
    for (const Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        for (const auto& clip : animator->clips())
            RunGuarded(animator, [&] { CheckClip(*clip, *animator); });
    }
}

const bool isRegistered = Register(LintCheck{.checkTemplate = CheckPlayers});

}  // namespace
}  // namespace gorath::drive
