/*
 * Runs a single celebration page: it holds the reward's item, drives its animations and fades in
 * the texts that name it. Init comes first, since it sets the reward and item that the other calls
 * work on; AnimateIn, OpenSomething and AnimateOut follow in turn, and the same layout can go
 * through this again for another reward. A page without an item skips the animations and reports
 * at once, so the caller's chain goes on. The token page builds on this and counts its bar up
 * after the texts are in.
 */
#include "screens/shop/celebration/MysteryBoxCelebrationLayout.h"

#include <string>
#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetTools.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "screens/mainmenu/MenuServices.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {

void MysteryBoxCelebrationObject::Describe(Fields<MysteryBoxCelebrationObject>& fields) {
    // Only the layout is described; the reward and prefab are filled in for each page when the
    // list is created.
    fields.Add("layoutPrefab", &MysteryBoxCelebrationObject::layoutPrefab);
}

void MysteryBoxCelebrationLayout::Describe(Fields<MysteryBoxCelebrationLayout>& fields) {
    using L = MysteryBoxCelebrationLayout;
    fields.Base<Component>();
    fields.Add("celebrationtextTweenAlpha", &L::celebrationtextTweenAlpha);
    fields.Add("celebrationTapToContinueLabel", &L::celebrationTapToContinueLabel);
    fields.Add("valueLabel", &L::valueLabel);
    fields.Add("prizeLabel", &L::prizeLabel);
    fields.Add("descriptionLabel", &L::descriptionLabel);
    fields.Add("celebrationHolder", &L::celebrationHolder);
    fields.Add("bgHolder", &L::bgHolder);
    fields.Add("content", &L::content);
}
GORATH_REGISTER(MysteryBoxCelebrationLayout);

void MysteryBoxCelebrationLayout::Awake() {
    if (!celebrationtextTweenAlpha) return;
    celebrationtextTweenAlpha->Sample(0);
    celebrationtextTweenAlpha->gameObject()->SetActive(false);
}

void MysteryBoxCelebrationLayout::Init(const MysteryBoxCelebrationObject& celebrationitem,
                                       Action<> callback) {
    // Assignment copies the reward and prefab too, unlike the copy constructor, which would keep
    // the layout alone.
    rwd = celebrationitem;
    if (item) Destroy(item->gameObject());
    // Cleared before the early return, so that a page without prefab or content does not go on to
    // animate the item just destroyed.
    item = nullptr;
    if (!rwd.prefab || !content) return SafeInvoke(callback);
    const Ref<GameObject> copy = AddChild(*content, rwd.prefab->gameObject());
    copy->SetName(rwd.prefab->name());
    ExtensionMethods::SetLayerRecursively(copy.get(), content->layer());
    item = copy->GetComponent<MysteryBoxItem>();
    item->Show(rwd.RewardWrapper, std::move(callback));
}

void MysteryBoxCelebrationLayout::AnimateIn(Action<> done) {
    if (!item) {
        PrintItemData({});
        return SafeInvoke(done);
    }
    const Ref<MysteryBoxCelebrationLayout> self = this;
    item->PlayAnimateIn([self, done = std::move(done)] {
        if (!self) return;
        if (self->item) self->item->PlayIdle();
        // The call is virtual, so a token page starts its count from here.
        self->PrintItemData({});
        SafeInvoke(done);
    });
}

void MysteryBoxCelebrationLayout::OpenSomething(Action<> doneFadeIn) {
    const Ref<MysteryBoxCelebrationLayout> self = this;
    const auto opened = [self, doneFadeIn = std::move(doneFadeIn)] {
        if (self && self->celebrationtextTweenAlpha)
            self->celebrationtextTweenAlpha->gameObject()->SetActive(false);
        SafeInvoke(doneFadeIn);
    };
    if (!item) return opened();
    item->PlayOpen(opened);
}

void MysteryBoxCelebrationLayout::AnimateOut(Action<> done) {
    if (!item) return SafeInvoke(done);
    item->PlayAnimateOut(std::move(done));
}

void MysteryBoxCelebrationLayout::PrintItemData(Action<> callback) {
    if (const RewardItem* r = reward()) {
        celebrationTapToContinueLabel->text = r->LocalizedTapToString();
        prizeLabel->text = r->LocalizedPrizeString();
        // A skill's title gets a running number instead of an amount: with SkillUnlockedSoFar at 4
        // it is 5.
        const std::string amount =
            dynamic_cast<const SkillRewardItem*>(r)
                ? std::to_string(menu::Profile().Model->SkillUnlockedSoFar + 1)
                : r->GetAmountAsString();
        valueLabel->text = Format(r->RewardTitle(), amount);
        descriptionLabel->text = r->LocalizedDescriptionString();
    }
    if (!celebrationtextTweenAlpha) return SafeInvoke(callback);
    AlphaTween& tween = *celebrationtextTweenAlpha;
    tween.gameObject()->SetActive(true);
    tween.ResetToBeginning();
    // Makes the handler run once. It needs its own connection, which exists only after Connect
    // returns, so both share a slot that is filled afterwards. Without the disconnect a reused
    // layout would run old callbacks at every later fade.
    auto connection = std::make_shared<Connection>();
    *connection = tween.onFinished.Connect(this, [this, connection, callback] {
        celebrationtextTweenAlpha->onFinished.Disconnect(*connection);
        SafeInvoke(callback);
    });
    tween.PlayForward();
}

void AncientTokenCelebrationLayout::Describe(Fields<AncientTokenCelebrationLayout>& fields) {
    using L = AncientTokenCelebrationLayout;
    fields.Base<MysteryBoxCelebrationLayout>();
    fields.Add("progressbar", &L::progressbar);
    fields.Add("counter", &L::counter);
    fields.Add("upgradeUnlocked", &L::upgradeUnlocked);
    fields.Add("container", &L::container);
    fields.Add("current", &L::current);
}
GORATH_REGISTER(AncientTokenCelebrationLayout);

void AncientTokenCelebrationLayout::Init(const MysteryBoxCelebrationObject& celebrationitem,
                                         Action<> callback) {
    upgradeUnlocked->text = Strings::Get("ANCIENT_TOKEN_UPGRADE_UNLOCKED");
    MysteryBoxCelebrationLayout::Init(celebrationitem, std::move(callback));
}

void AncientTokenCelebrationLayout::PrintItemData(Action<> callback) {
    const auto* tokens = dynamic_cast<const AncientTokenRewardItem*>(reward());
    if (!tokens) {
        container->SetActive(false);
        return MysteryBoxCelebrationLayout::PrintItemData(std::move(callback));
    }
    const int target = tokens->MaxTokens;
    const int after = tokens->OldTokens + tokens->Amount;
    // With 4 old tokens, 3 new ones and a target of 10, the share goes from 0.4 to 0.7. A target
    // of 0 or less counts as full, which avoids dividing by zero.
    const auto share = [target](int count) {
        return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
    };
    // The layout may have shown an earlier reward, so the notice is put away until this count
    // reaches its target.
    upgradeUnlocked->gameObject()->SetActive(false);
    container->SetActive(true);
    current->SetLabel(tokens->OldTokens);
    counter->text = "/" + std::to_string(target);
    progressbar->SetValue(share(tokens->OldTokens));

    const Ref<AncientTokenCelebrationLayout> self = this;
    // The count starts when the texts are in. It carries plain numbers and not `tokens`, since a
    // later Init may replace the reward.
    MysteryBoxCelebrationLayout::PrintItemData([self, after, target, share, callback] {
        if (!self) return;
        const float from = self->progressbar->value();
        const float to = share(after);
        self->current->SetLabelAnimated(
            after,
            [self, after, target, callback] {
                if (self && after >= target) self->upgradeUnlocked->gameObject()->SetActive(true);
                SafeInvoke(callback);
            },
            [self, from, to](float progress) {
                // The bar follows the number's own progress, so both move together: between 0.4
                // and 0.7, a progress of 0.5 gives 0.55.
                if (self) self->progressbar->SetValue(from + (to - from) * progress);
            });
    });
}

}  // namespace gorath
