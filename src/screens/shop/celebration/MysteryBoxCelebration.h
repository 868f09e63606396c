#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "screens/shop/celebration/MysteryBoxCelebrationLayout.h"
#include "service/rewards/RewardItem.h"
#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class FancySpinningBackground;
class PointerListener;

/// Celebrates the rewards that the player has just been given, one page each over a glowing
/// background: the reward's item moves in and idles while its texts fade in, a tap opens it, and
/// the next follows. It only presents; the profile is the caller's.
class Camera;

class MysteryBoxCelebration : public GlobalUIModule {
public:
    using MysteryBoxCelebrationObject = gorath::MysteryBoxCelebrationObject;
    using Pages = std::vector<MysteryBoxCelebrationObject>;

    /// The page template of each kind of reward.
    struct MysteryBoxCelebrationObjects {
        static void Describe(Fields<MysteryBoxCelebrationObjects>& fields);

        /// The template object of that reward's kind; null for a kind with no page.
        const MysteryBoxCelebrationObject* For(const RewardItem& reward) const;
        /// The pages of `items`, in their order, once every item's template is loaded.
        void Create(const RewardItems& items, Action<Pages> callback) const;

        MysteryBoxCelebrationObject XPRewardObject;
        MysteryBoxCelebrationObject BattlePointRewardObject;
        MysteryBoxCelebrationObject ConsumableRewardObject;
        MysteryBoxCelebrationObject AncientBoxObject;
        MysteryBoxCelebrationObject LevelUpRewardObject;
        MysteryBoxCelebrationObject UpgradeRewardObject;
        MysteryBoxCelebrationObject SkillRewardObject;
        MysteryBoxCelebrationObject TutorialRewardObject;
        MysteryBoxCelebrationObject CurrencyRewardObject;
        MysteryBoxCelebrationObject AncientTokenObject;
        MysteryBoxCelebrationObject AncientUnlockObject;
        MysteryBoxCelebrationObject IslandUnlockObject;
    };

    static void Describe(Fields<MysteryBoxCelebration>& fields);

    void Init() override;
    using UIModule::Show;
    /// `callback` runs after the last page has opened and the background has gone, at once for
    /// none. The module stays shown until its caller hides it. `explosion` changes nothing.
    void Show(Action<> callback, const RewardItems& celebrationItems, bool explosion);
    void LetUsCelebrate(Action<> callback, Pages celebrationItems);
    /// Waits for the next tap, then opens the page's item.
    void OpenSomething(MysteryBoxCelebrationLayout& layout, Action<> doneFadeIn);
    /// Acts as a tap, and keeps the module on the back-key stack.
    void OnBackPressed(bool removeFromStack) override;

    /// The page that is showing, from 0.
    std::size_t page() const { return shownPage; }
    /// Whether a tap now would open the item.
    bool waitingForTap() const { return !onBlockerClick.empty(); }

    Ref<GameObject> blocker;
    MysteryBoxCelebrationObjects CelebrationObjects;
    Ref<GameObject> panelHolder;
    Ref<GameObject> layoutHolder;
    std::vector<Action<>> onBlockerClick;
    std::map<const MysteryBoxCelebrationLayout*, Ref<MysteryBoxCelebrationLayout>> prefabInsance;
    Ref<MysteryBoxCelebrationLayout> currentLayout;

private:
    struct Sequence;

    void recursiveAction(const std::shared_ptr<Sequence>& sequence);
    void CreateAndAnimateObject(const std::shared_ptr<Sequence>& sequence, std::size_t i);
    void Close(const std::shared_ptr<Sequence>& sequence);
    void RunBlockerClick();
    /// While the background covers the whole screen, what is drawn before it is not drawn.
    void HideWhatIsBeneath();
    void ShowWhatIsBeneath();
    void OnDisable() override;

    std::size_t shownPage = 0;
    /// The cameras that draw before this module's own, which the background has switched off.
    std::vector<Ref<Camera>> coveredCameras;
};

}  // namespace gorath
