#include "screens/shop/rewards/MysteryBoxItem.h"

#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/AudioClipData.h"

namespace gorath {

namespace {

/// The menus' own, so that which clip plays never touches the world's numbers.
RandomGenerator& Picker() {
    static RandomGenerator generator(0x5eed);
    return generator;
}

void PlaySound(const AudioClipData* sound) {
    if (sound) sound->Play();
}

}  // namespace

void MysteryBoxItem::Describe(Fields<MysteryBoxItem>& fields) {
    using M = MysteryBoxItem;
    fields.Base<Component>();
    fields.Add("mAnimation", &M::mAnimation);
    fields.Add("idleAnimations", &M::idleAnimations);
    fields.Add("openAnimations", &M::openAnimations);
    fields.Add("animateInAnimations", &M::animateInAnimations);
    fields.Add("animateOutAnimations", &M::animateOutAnimations);
    fields.Add("holder", &M::holder);
    fields.Add("prefabs", &M::prefabs);
}
GORATH_REGISTER(MysteryBoxItem);

void MysteryBoxItem::Awake() {
    mtrans = transform();
    if (mAnimation) {
        // Every clip of the item is started by its own operations; one that the player had
        // started on being enabled is stopped again.
        if (std::exchange(mAnimation->playAutomatically, false)) mAnimation->Stop();
        for (const Clips* list :
             {&idleAnimations, &openAnimations, &animateInAnimations, &animateOutAnimations}) {
            for (const auto& clip : *list) {
                if (clip && !mAnimation->FindState(clip->name)) mAnimation->AddClip(clip);
            }
        }
    }
    SetEnabled(false);
}

void MysteryBoxItem::Show(Wrapper wrapper, Action<> callback) {
    item = std::move(wrapper);
    const Ref<MysteryBoxItem> self = this;
    OnShow(item, [self, callback = std::move(callback)] {
        if (self) self->SetMode(Mode::Celebration, callback);
    });
}

void MysteryBoxItem::SetMode(Mode mode, Action<> callback) {
    if (mode == Mode::LevelUp) StandStill();
    SafeInvoke(callback);
}

// Our models rest out of sight until a clip brings them in, which suits a celebration. Standing in
// a list beside the level, they take the first pose of their idle clip instead, with nothing
// playing, and the nested item with them.
void MysteryBoxItem::StandStill() {
    updateAction.clear();
    SetEnabled(false);
    if (mAnimation && !idleAnimations.empty() && idleAnimations.front()) {
        mAnimation->Stop();
        if (ClipState* state = mAnimation->FindState(idleAnimations.front()->name)) {
            state->time = 0;
            state->weight = 1;
            state->enabled = true;
            mAnimation->Sample();
            state->enabled = false;
        }
    }
    if (_obj) _obj->SetMode(Mode::LevelUp, {});
}

void MysteryBoxItem::OnShow(const Wrapper& /*wrapper*/, Action<> callback) {
    SafeInvoke(callback);
}

void MysteryBoxItem::PlayIdle() {
    PlayAnimation({}, idleAnimations);
    PlaySound(item.idleSounds);
    if (_obj) _obj->PlayIdle();
}

void MysteryBoxItem::PlayOpen(Action<> callback) {
    PlayBoth(openAnimations, item.openSounds, &MysteryBoxItem::PlayOpen, std::move(callback));
}

void MysteryBoxItem::PlayAnimateIn(Action<> callback) {
    PlayBoth(animateInAnimations, item.moveToSounds, &MysteryBoxItem::PlayAnimateIn,
             std::move(callback));
}

void MysteryBoxItem::PlayAnimateOut(Action<> callback) {
    PlayBoth(animateOutAnimations, nullptr, &MysteryBoxItem::PlayAnimateOut, std::move(callback));
}

void MysteryBoxItem::PlayBoth(const Clips& clips, const AudioClipData* sound, Play nested,
                              Action<> callback) {
    // Both halves count down one shared tally; the last to finish calls back.
    auto waiting = std::make_shared<int>(_obj ? 2 : 1);
    const auto one = [waiting, callback = std::move(callback)] {
        if (--*waiting == 0) SafeInvoke(callback);
    };
    const Ref<MysteryBoxItem> nestedItem = _obj;
    PlayAnimation(one, clips);
    PlaySound(sound);
    if (nestedItem) (nestedItem.get()->*nested)(one);
}

void MysteryBoxItem::PlayAnimation(Action<> callback, const Clips& animationClips) {
    if (animationClips.empty() || !mAnimation) return SafeInvoke(callback);
    const auto& clip = animationClips[Picker().Range(0, static_cast<int>(animationClips.size()))];
    ClipState* state = clip ? mAnimation->FindState(clip->name) : nullptr;
    if (!state) return SafeInvoke(callback);
    state->time = 0;
    mAnimation->CrossFade(clip->name, CROSS_FADEDURATION);
    updateAction.push_back({.clip = clip->name, .callback = std::move(callback)});
    SetEnabled(true);
}

bool MysteryBoxItem::Follow(Tracker& tracker) {
    ClipState* state = mAnimation ? mAnimation->FindState(tracker.clip) : nullptr;
    if (state && mAnimation->IsPlaying(tracker.clip)) {
        if (state->normalizedTime() < static_cast<float>(tracker.loops)) return true;
        ++tracker.loops;
        if (const Action<> callback = std::exchange(tracker.callback, {})) callback();
        return state->wrapMode == WrapMode::Loop;
    }
    if (state) {
        // Ended, or replaced: leave the model in the clip's last pose.
        state->time = state->length();
        state->weight = 1;
        state->enabled = true;
        mAnimation->Sample();
        state->enabled = false;
    }
    if (const Action<> callback = std::exchange(tracker.callback, {})) callback();
    return false;
}

void MysteryBoxItem::LateUpdate() {
    if (updateAction.empty()) return SetEnabled(false);
    // A callback may start clips of its own, which are followed from the next frame.
    std::vector<Tracker> running = std::exchange(updateAction, {});
    std::vector<Tracker> kept;
    const Ref<MysteryBoxItem> self = this;
    for (Tracker& tracker : running) {
        if (Follow(tracker)) kept.push_back(std::move(tracker));
        if (!self) return;
    }
    for (Tracker& tracker : updateAction) kept.push_back(std::move(tracker));
    updateAction = std::move(kept);
    if (updateAction.empty()) SetEnabled(false);
}

void MysteryBoxItem::SpawnInstance(std::string_view resourceName,
                                   Action<MysteryBoxItem*> callback) {
    const Ref<MysteryBoxItem>* found = nullptr;
    for (const Ref<MysteryBoxItem>& prefab : prefabs) {
        if (prefab && prefab->name() == resourceName) {
            found = &prefab;
            break;
        }
    }
    // The nested item is kept only when it is that very template: names that merely begin alike
    // are different items.
    if (found && !(_obj && _obj->name() == resourceName) && holder) {
        if (_obj) Destroy(_obj->gameObject());
        const Ref<GameObject> copy = AddChild(*holder, (*found)->gameObject());
        copy->SetName(std::string(resourceName));
        ExtensionMethods::SetLayerRecursively(copy.get(), holder->layer());
        _obj = copy->GetComponent<MysteryBoxItem>();
    }
    SafeInvoke(callback, _obj.get());
}

}  // namespace gorath
