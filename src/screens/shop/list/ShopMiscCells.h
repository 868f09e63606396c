#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/flow/Delay.h"
#include "screens/shop/list/ShopMiscContainer.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

class AnimatedNumberLabel;
class Button;
class Label;
class SpinnerModule;

/// A bundle of charges or boosts, with what the player owns of it and a price button per currency.
class BundleCellMisc : public Component {
public:
    static void Describe(Fields<BundleCellMisc>& fields);

    void SetCell(std::shared_ptr<ShopMiscContainer::BundleContainer> record);
    /// Counts the owned number up to the bundle's kinds in `newAmount`.
    void CountUp(const ShopMiscContainer::Amounts& newAmount);

private:
    void OnDestroy() override;

    Ref<Label> _lblBundleName, _lblBundleDescription, _lblOwned;
    Ref<AnimatedNumberLabel> _lblOwnedValue;
    ListOfSpriteList icons;
    ListOfButtonList purchaseButtons;
    std::shared_ptr<ShopMiscContainer::BundleContainer> current;
};

/// A reward for watching a video. Its button waits, with a spinner, until a video is ready.
class VideoBundleCellMisc : public Component {
public:
    static constexpr float NO_VIDEO_SECONDS = 5;
    /// Shrinks the blocker's spinner to the height of the watch button.
    static constexpr float SPINNER_SCALE = 0.42f;

    static void Describe(Fields<VideoBundleCellMisc>& fields);

    void SetCell(std::shared_ptr<ShopMiscContainer::VideoBundleContainer> record);
    void UpdateButtonState();

private:
    void Awake() override;

    Ref<Label> _lblBundleName, _lblBundleDescription;
    ListOfSpriteList icons;
    Ref<Button> _watchVideoButton;
    Ref<Label> _lblWatchVideo;
    Ref<SpinnerModule> _spinner;
    std::shared_ptr<ShopMiscContainer::VideoBundleContainer> current =
        std::make_shared<ShopMiscContainer::VideoBundleContainer>();
    StopFunction pendingWait;
};

/// A reward box, with a button that tells what it may hold.
class AncientBoxCellMisc : public Component {
public:
    static void Describe(Fields<AncientBoxCellMisc>& fields);

    void SetCell(std::shared_ptr<ShopMiscContainer::AncientBoxContainer> record);

private:
    void Awake() override;

    Ref<Label> _lblBundleName, _lblBundleDescription;
    ListOfSpriteList icons;
    ListOfButtonList purchaseButtons;
    Ref<Button> rewardsButton;
    Ref<Label> rewardsButtonLbl;
    std::shared_ptr<ShopMiscContainer::AncientBoxContainer> current;
};

/// The header of a section of the supplies tab.
class TextCellMisc : public Component {
public:
    static void Describe(Fields<TextCellMisc>& fields);

    void InitCell(const std::string& text);

private:
    Ref<Label> _lblText;
};

}  // namespace gorath
