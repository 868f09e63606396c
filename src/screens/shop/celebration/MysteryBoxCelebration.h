#pragma once

#include <cstddef>

#include "service/rewards/RewardItem.h"
#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class Label;
class PointerListener;
class SpriteWidget;
class WidgetTween;

/// Shows the rewards that the player has just been given, one page each, a tap to go on.
class MysteryBoxCelebration : public GlobalUIModule {
public:
    static void Describe(Fields<MysteryBoxCelebration>& fields);

    void Init() override;
    using UIModule::Show;
    /// `callback` runs after the last page, at once for none. `explosion` bursts the first page in.
    void Show(Action<> callback, const RewardItems& rewards, bool explosion);
    /// Goes on, as a tap does.
    void OnBackPressed(bool removeFromStack) override;

    /// The page that is showing, from 0.
    std::size_t page() const { return current; }

    Ref<PointerListener> tapArea;
    Ref<SpriteWidget> icon;
    /// The reward with its amount, and what it is good for.
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> tapLabel;
    /// Played on every page.
    Ref<WidgetTween> pageTween;
    Ref<WidgetTween> burstTween;

private:
    void ShowPage();
    void Next();

    RewardItems shown;
    std::size_t current = 0;
    Action<> done;
};

}  // namespace gorath
