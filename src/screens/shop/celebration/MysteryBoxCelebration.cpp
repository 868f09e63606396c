#include "screens/shop/celebration/MysteryBoxCelebration.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"

namespace gorath {

void MysteryBoxCelebration::Describe(Fields<MysteryBoxCelebration>& fields) {
    using M = MysteryBoxCelebration;
    fields.Base<GlobalUIModule>();
    fields.Add("tapArea", &M::tapArea);
    fields.Add("icon", &M::icon);
    fields.Add("titleLabel", &M::titleLabel);
    fields.Add("descriptionLabel", &M::descriptionLabel);
    fields.Add("tapLabel", &M::tapLabel);
    fields.Add("pageTween", &M::pageTween);
    fields.Add("burstTween", &M::burstTween);
}
GORATH_REGISTER(MysteryBoxCelebration);

void MysteryBoxCelebration::Init() {
    tapArea->onClick.Connect(this, [this](GameObject*) { Next(); });
    tapLabel->text = Strings::Get("CELEBRATION_TAP_TO_CONTINUE");
}

void MysteryBoxCelebration::Show(Action<> callback, const RewardItems& rewards, bool explosion) {
    shown.clear();
    for (const auto& reward : rewards) {
        if (reward && reward->Amount > 0) shown.push_back(reward);
    }
    current = 0;
    done = std::move(callback);
    if (shown.empty()) {
        if (const Action<> finished = std::exchange(done, {})) finished();
        return;
    }
    UIModule::Show({});
    if (explosion && burstTween) {
        burstTween->ResetToBeginning();
        burstTween->PlayForward();
    }
    ShowPage();
}

void MysteryBoxCelebration::ShowPage() {
    const RewardItem& reward = *shown.at(current);
    icon->SetSpriteName(reward.SpriteName());
    titleLabel->text = Format(reward.RewardTitle(), reward.GetAmountAsString());
    descriptionLabel->text = reward.LocalizedDescriptionString();
    if (pageTween) {
        pageTween->ResetToBeginning();
        pageTween->PlayForward();
    }
    GorathAudioManager::GetMainMenuAudio().RewardPayout.Play();
}

void MysteryBoxCelebration::Next() {
    if (!done) return;
    if (++current < shown.size()) return ShowPage();
    const Action<> finished = std::exchange(done, {});
    finished();
}

void MysteryBoxCelebration::OnBackPressed(bool /*removeFromStack*/) {
    // Keeps its place on the back-key stack until the last page.
    if (current + 1 < shown.size()) UIModule::Show({});
    Next();
}

}  // namespace gorath
