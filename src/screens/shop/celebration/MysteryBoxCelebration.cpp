/*
 * Turns a list of rewards into pages and plays them one after another over a shared background.
 * Show builds the pages, and once their templates are loaded LetUsCelebrate starts a Sequence,
 * which is handed from callback to callback. Control then alternates between recursiveAction,
 * which counts on and waits for a tap, and CreateAndAnimateObject, which fills a layout and moves
 * it in. Taps reach the blocker, whose handlers sit in onBlockerClick until one tap uses them up.
 * Close restores the covered cameras, fades the background and reports to the caller.
 */
#include "screens/shop/celebration/MysteryBoxCelebration.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"
#include "service/rewards/RewardKind.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/root/GlobalModuleManager.h"
#include "ui/framework/root/PlaceUnder.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"

namespace gorath {

/// What one run of pages keeps: nothing of it outlives the run but the page instances.
struct MysteryBoxCelebration::Sequence {
    Pages pages;
    Action<> callback;
    // Counted up before use, so -1 makes the first step 0. With two pages it is 1 while the first
    // waits for its tap, 2 while the last does, and Close then sets it to 3.
    int index = -1;
    Ref<FancySpinningBackground> background;
};

// These names are also lookup keys: For finds a page by the name in a kind's row, so a field
// renamed or left out here is no longer found.
void MysteryBoxCelebration::MysteryBoxCelebrationObjects::Describe(
    Fields<MysteryBoxCelebrationObjects>& fields) {
    using O = MysteryBoxCelebrationObjects;
    fields.Add("XPRewardObject", &O::XPRewardObject);
    fields.Add("BattlePointRewardObject", &O::BattlePointRewardObject);
    fields.Add("ConsumableRewardObject", &O::ConsumableRewardObject);
    fields.Add("AncientBoxObject", &O::AncientBoxObject);
    fields.Add("LevelUpRewardObject", &O::LevelUpRewardObject);
    fields.Add("UpgradeRewardObject", &O::UpgradeRewardObject);
    fields.Add("SkillRewardObject", &O::SkillRewardObject);
    fields.Add("TutorialRewardObject", &O::TutorialRewardObject);
    fields.Add("CurrencyRewardObject", &O::CurrencyRewardObject);
    fields.Add("AncientTokenObject", &O::AncientTokenObject);
    fields.Add("AncientUnlockObject", &O::AncientUnlockObject);
    fields.Add("IslandUnlockObject", &O::IslandUnlockObject);
}

const MysteryBoxCelebrationObject* MysteryBoxCelebration::MysteryBoxCelebrationObjects::For(
    const RewardItem& reward) const {
    const RewardKind* kind = RewardKindOf(reward);
    if (!kind || kind->page.empty()) return nullptr;
    // The page is the field that the kind's row names.
    auto* self = const_cast<MysteryBoxCelebrationObjects*>(this);
    return TypeOf<MysteryBoxCelebrationObjects>()
        .FindField(self, kind->page)
        .As<MysteryBoxCelebrationObject>();
}

void MysteryBoxCelebration::MysteryBoxCelebrationObjects::Create(const RewardItems& items,
                                                                 Action<Pages> callback) const {
    auto result = std::make_shared<Pages>();
    // Reserving is needed, not just quicker: the page's copy constructor keeps the layout alone,
    // so a vector that grew by reallocating would strip the reward and prefab from the pages
    // already in it.
    result->reserve(items.size());
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            for (const auto& reward : items) {
                // Tournament placings and ratings have no page: their own popups show them. Nor
                // has a grant of nothing, whose page would hail a win of 0, but for a kind whose
                // amount only picks its title.
                const RewardKind* row = reward ? RewardKindOf(*reward) : nullptr;
                const bool empty =
                    reward && reward->Amount <= 0 && !(row && row->celebratedWhenEmpty);
                const MysteryBoxCelebrationObject* kind = reward && !empty ? For(*reward) : nullptr;
                if (!kind || !kind->layoutPrefab) continue;
                // The slot in the result, not in `items`, as skipped rewards leave no gap: if the
                // first of three is skipped, the second gets slot 0 and the third slot 1.
                const std::size_t at = result->size();
                result->emplace_back(*kind);
                result->back().RewardWrapper = UIMappings::GetRewardItemWrapper(reward);
                assets.GetRewardModelResource(
                    *reward, [result, at](MysteryBoxItem* model) { (*result)[at].prefab = model; });
            }
        },
        [result, callback = std::move(callback)] { SafeInvoke(callback, std::move(*result)); });
}

void MysteryBoxCelebration::Describe(Fields<MysteryBoxCelebration>& fields) {
    using M = MysteryBoxCelebration;
    fields.Base<GlobalUIModule>();
    fields.Add("blocker", &M::blocker);
    fields.Add("CelebrationObjects", &M::CelebrationObjects);
    fields.Add("panelHolder", &M::panelHolder);
    fields.Add("layoutHolder", &M::layoutHolder);
}
GORATH_REGISTER(MysteryBoxCelebration);

void MysteryBoxCelebration::Init() {
    blocker->GetComponent<PointerListener>()->onClick.Connect(
        this, [this](GameObject*) { RunBlockerClick(); });
    blocker->SetActive(false);
}

void MysteryBoxCelebration::RunBlockerClick() {
    // The list is emptied before its handlers run, so a handler queued meanwhile waits for the
    // next tap, and a second tap during an animation finds nothing to run.
    for (const Action<>& handler : std::exchange(onBlockerClick, {})) SafeInvoke(handler);
}

void MysteryBoxCelebration::Show(Action<> callback, const RewardItems& celebrationItems,
                                 bool /*explosion*/) {
    const Ref<MysteryBoxCelebration> self = this;
    CelebrationObjects.Create(celebrationItems,
                              [self, callback = std::move(callback)](Pages pages) {
                                  if (!self) return;
                                  self->UIModule::Show({});
                                  self->LetUsCelebrate(callback, std::move(pages));
                              });
}

void MysteryBoxCelebration::LetUsCelebrate(Action<> callback, Pages celebrationItems) {
    if (celebrationItems.empty()) return SafeInvoke(callback);
    // No member holds the sequence: the shared pointer in each pending callback keeps it alive
    // between steps.
    auto sequence = std::make_shared<Sequence>();
    sequence->pages = std::move(celebrationItems);
    sequence->callback = std::move(callback);
    sequence->background =
        UIController::instance()->globalModuleManager->CreateGlobalModule<FancySpinningBackground>(
            panelHolder.get());
    sequence->background->SetBackground("GlowyBackground");
    // The splash is a panel of its own: it goes just beneath the celebration, over the caller.
    const Ref<Panel> own = GetComponent<Panel>();
    const Ref<Panel> splash = sequence->background->Background->GetComponent<Panel>();
    if (own && splash) splash->depth = own->depth - 1;
    const Ref<MysteryBoxCelebration> self = this;
    sequence->background->Show([self, sequence] {
        if (!self || !sequence->background) return;
        sequence->background->Background->SetFactor(0);
        self->recursiveAction(sequence);
    });
}

// One step per call. The first brings in page 0; each later one waits for a tap to open the page
// on show, then brings in page `index` or, with none left, closes.
void MysteryBoxCelebration::recursiveAction(const std::shared_ptr<Sequence>& sequence) {
    const auto index = static_cast<std::size_t>(++sequence->index);
    const Ref<MysteryBoxCelebration> self = this;
    if (index == 0) {
        blocker->SetActive(true);
        sequence->background->Background->PlayParallelForward(0, [self, sequence] {
            // Not once the sequence has begun to close.
            if (self && sequence->index <= static_cast<int>(sequence->pages.size()))
                self->HideWhatIsBeneath();
        });
        return CreateAndAnimateObject(sequence, 0);
    }
    if (!currentLayout) return Close(sequence);
    OpenSomething(*currentLayout, [self, sequence, index] {
        if (!self) return;
        if (index >= sequence->pages.size()) return self->Close(sequence);
        // The old page moves out before the next is set up, as both may use the same layout
        // instance.
        self->currentLayout->AnimateOut([self, sequence, index] {
            if (self) self->CreateAndAnimateObject(sequence, index);
        });
    });
}

void MysteryBoxCelebration::Close(const std::shared_ptr<Sequence>& sequence) {
    // One more than counting reaches, which stops a forward fade that is still running from
    // switching the cameras off after they are restored below.
    sequence->index = static_cast<int>(sequence->pages.size()) + 1;
    ShowWhatIsBeneath();
    if (currentLayout) currentLayout->AnimateOut({});
    const Ref<MysteryBoxCelebration> self = this;
    sequence->background->Background->PlayParallelBackward(0, [self, sequence] {
        if (sequence->background) sequence->background->Hide();
        if (!self) return;
        self->blocker->SetActive(false);
        SafeInvoke(sequence->callback);
    });
}

void MysteryBoxCelebration::CreateAndAnimateObject(const std::shared_ptr<Sequence>& sequence,
                                                   std::size_t i) {
    const Ref<FancySpinningBackground>& background = sequence->background;
    // Off the page that goes, so that it is not hidden with it.
    if (currentLayout && background) PlaceUnder(*gameObject(), *background->gameObject());
    if (i >= sequence->pages.size()) return recursiveAction(sequence);

    const MysteryBoxCelebrationObject& page = sequence->pages[i];
    // One instance per layout prefab is kept and reused: two rewards with the same layout share
    // it, and Init swaps the item inside.
    Ref<MysteryBoxCelebrationLayout>& instance = prefabInsance[page.layoutPrefab.get()];
    if (!instance) {
        const Ref<GameObject> copy =
            Instantiate(page.layoutPrefab->gameObject(), layoutHolder->transform().get());
        instance = copy->GetComponent<MysteryBoxCelebrationLayout>();
    }
    // Off before on: when the next page uses the same instance, the reverse order would leave it
    // hidden.
    if (currentLayout) currentLayout->gameObject()->SetActive(false);
    currentLayout = instance;
    currentLayout->gameObject()->SetActive(true);
    shownPage = i;

    const Ref<MysteryBoxCelebration> self = this;
    const Ref<MysteryBoxCelebrationLayout> layout = currentLayout;
    // With no prefab or content the callback runs inside Init, and AnimateIn and recursiveAction
    // with it. That step only queues a tap handler, so this method still finishes before the page
    // can change.
    layout->Init(page, [self, layout, sequence] {
        if (!self || !layout) return;
        layout->AnimateIn([self, sequence] {
            if (self) self->recursiveAction(sequence);
        });
    });
    if (background && layout->bgHolder) PlaceUnder(*layout->bgHolder, *background->gameObject());
}

void MysteryBoxCelebration::OpenSomething(MysteryBoxCelebrationLayout& layout,
                                          Action<> doneFadeIn) {
    const Ref<MysteryBoxCelebrationLayout> page = &layout;
    onBlockerClick.push_back([page, doneFadeIn = std::move(doneFadeIn)] {
        if (page) page->OpenSomething(doneFadeIn);
    });
}

void MysteryBoxCelebration::HideWhatIsBeneath() {
    const Ref<Camera> own = FindCameraFor(*gameObject());
    if (!own) return;
    for (const Ref<Camera>& camera : Camera::allCameras()) {
        // With an own depth of 5, a camera at 4 goes off while those at 5 and 6 stay on. Each one
        // switched off is noted, so that just these are switched on again.
        if (camera->depth >= own->depth) continue;
        camera->SetEnabled(false);
        coveredCameras.push_back(camera);
    }
}

void MysteryBoxCelebration::ShowWhatIsBeneath() {
    // The list is emptied as it is read, so the call from OnDisable after Close has nothing left
    // to do.
    for (const Ref<Camera>& camera : std::exchange(coveredCameras, {})) {
        if (camera) camera->SetEnabled(true);
    }
}

void MysteryBoxCelebration::OnDisable() {
    // Covers a module that is switched off in mid-run, before Close could restore the cameras.
    ShowWhatIsBeneath();
}

void MysteryBoxCelebration::OnBackPressed(bool /*removeFromStack*/) {
    RunBlockerClick();
    UIModule::OnBackPressed(false);
}

}  // namespace gorath
