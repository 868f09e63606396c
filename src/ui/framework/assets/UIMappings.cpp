/*
 * Looks up how a kind of reward is presented and turns that into a wrapper with sounds or the name
 * of a model. Both lookups go through `PresentationOf`, so they agree on which rewards count as
 * presented. The shared instance lives in the `World` and plays no part in the lookups.
 */
#include "ui/framework/assets/UIMappings.h"

#include "engine/scene/World.h"
#include "foundation/sound/GorathAudioManager.h"
#include "service/rewards/RewardItem.h"
#include "service/rewards/RewardKind.h"

namespace gorath {

namespace {

struct Holder {
    std::shared_ptr<UIMappings> instance;
};

// A kind without a model counts as not presented, even if it has sounds.
const RewardKind* PresentationOf(const RewardItem& item) {
    const RewardKind* kind = RewardKindOf(item);
    return kind && !kind->model.empty() ? kind : nullptr;
}

// `sound` is a pointer to a member of the main menu's audio; null means no sound.
const AudioClipData* Find(RewardKind::Sound sound) {
    return sound ? &(GorathAudioManager::GetMainMenuAudio().*sound) : nullptr;
}

}  // namespace

std::shared_ptr<UIMappings> UIMappings::Instance() {
    std::shared_ptr<UIMappings>& instance = World::Get<Holder>().instance;
    if (!instance) instance = std::make_shared<UIMappings>();
    return instance;
}

void UIMappings::ClearInstance() {
    World::Get<Holder>().instance = nullptr;
}

RewardModel::Wrapper UIMappings::GetRewardItemWrapper(
    const std::shared_ptr<RewardItem>& rewardItem) {
    const RewardKind* presentation = rewardItem ? PresentationOf(*rewardItem) : nullptr;
    if (!presentation) return {};
    // `idleSounds` is left null.
    return {.rewardItem = rewardItem,
            .moveToSounds = Find(presentation->moveTo),
            .openSounds = Find(presentation->open)};
}

std::string_view UIMappings::RewardModelPath(const RewardItem& rewardItem) {
    const RewardKind* presentation = PresentationOf(rewardItem);
    return presentation ? presentation->model : std::string_view();
}

}  // namespace gorath
