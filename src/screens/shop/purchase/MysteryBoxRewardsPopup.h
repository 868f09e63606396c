#pragma once

#include <string>
#include <vector>

#include "gamedata/shop/BundlePacks.h"
#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

class Label;
class SpriteWidget;
class Widget;

/// Tells what a box of the shop may hold: what comes with luck at the left, what always comes at
/// the right, each group centred on its slots and the pair centred in the popup.
class MysteryBoxRewardsPopup : public PopupWithCloseButton {
public:
    using Item = MysteryBoxShopBundle::RewardsPopupItem;

    struct RewardContainer {
        static void Describe(Fields<RewardContainer>& fields);

        Ref<Widget> Container;
        Ref<SpriteWidget> Icon;
        Ref<Label> Name;
    };

    struct RewardGroup {
        static void Describe(Fields<RewardGroup>& fields);

        /// Items beyond the slots are not shown.
        void SetData(const std::vector<Item>& items);
        /// The width of the slots in use.
        int Size() const { return size; }

        Ref<GameObject> Container;
        std::vector<RewardContainer> Children;
        Ref<GameObject> bannerContainer;
        Ref<Label> bannerLabel;

    private:
        int size = 0;
    };

    static void Describe(Fields<MysteryBoxRewardsPopup>& fields);

    using UIModule::Show;
    void Show(const std::string& title, const std::string& iconSpriteName,
              const std::string& description, const std::vector<Item>& chanceRewards,
              const std::vector<Item>& guaranteedRewards, PopupAction hideAction);

    const RewardGroup& chanceGroup() const { return _chanceGroup; }
    const RewardGroup& guaranteedGroup() const { return _guaranteedGroup; }

private:
    Ref<Label> _topTitle;
    Ref<SpriteWidget> _topIcon;
    Ref<Label> _description;
    RewardGroup _chanceGroup;
    RewardGroup _guaranteedGroup;
    int _spacing = 0;
};

}  // namespace gorath
