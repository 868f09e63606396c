/*
 * Shows what a box may hold, as a group of chance rewards beside a group of guaranteed ones. Show
 * fills both groups through SetData, which also measures them, and only then places them around
 * the centre, since the positions depend on the measured widths.
 */
#include "screens/shop/purchase/MysteryBoxRewardsPopup.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"

namespace gorath {

namespace {

// Changes x alone, so the height and depth set in the scene are kept.
void MoveToX(const GameObject& object, float x) {
    Vector3 position = object.transform()->localPosition();
    position.x = x;
    object.transform()->SetLocalPosition(position);
}

}  // namespace

void MysteryBoxRewardsPopup::RewardContainer::Describe(Fields<RewardContainer>& fields) {
    fields.Add("Container", &RewardContainer::Container);
    fields.Add("Icon", &RewardContainer::Icon);
    fields.Add("Name", &RewardContainer::Name);
}

void MysteryBoxRewardsPopup::RewardGroup::Describe(Fields<RewardGroup>& fields) {
    fields.Add("Container", &RewardGroup::Container);
    fields.Add("Children", &RewardGroup::Children);
    fields.Add("bannerContainer", &RewardGroup::bannerContainer);
    fields.Add("bannerLabel", &RewardGroup::bannerLabel);
}

void MysteryBoxRewardsPopup::Describe(Fields<MysteryBoxRewardsPopup>& fields) {
    fields.Base<PopupWithCloseButton>();
    fields.Add("_topTitle", &MysteryBoxRewardsPopup::_topTitle);
    fields.Add("_topIcon", &MysteryBoxRewardsPopup::_topIcon);
    fields.Add("_description", &MysteryBoxRewardsPopup::_description);
    fields.Add("_chanceGroup", &MysteryBoxRewardsPopup::_chanceGroup);
    fields.Add("_guaranteedGroup", &MysteryBoxRewardsPopup::_guaranteedGroup);
    fields.Add("_spacing", &MysteryBoxRewardsPopup::_spacing);
}
GORATH_REGISTER(MysteryBoxRewardsPopup);

// Fills the prepared slots in order, hides the spare ones and centres the rest on the group's
// origin. Items beyond the number of slots are not shown. An empty list hides every slot and the
// banner, and leaves the size at 0.
void MysteryBoxRewardsPopup::RewardGroup::SetData(const std::vector<Item>& items) {
    size = 0;
    std::vector<const RewardContainer*> used;
    for (std::size_t slot = 0; slot < Children.size(); ++slot) {
        const RewardContainer& child = Children[slot];
        const bool inUse = slot < items.size();
        child.Container->gameObject()->SetActive(inUse);
        if (!inUse) continue;
        size += child.Container->width();
        child.Name->text = Strings::Get(items[slot].NameId);
        child.Icon->SetSpriteName(items[slot].IconName);
        used.push_back(&child);
    }
    // Starts at the left edge and places each slot by its centre. Two slots 100 wide give a size
    // of 200, so x starts at -100 and they land at -50 and 50.
    int x = -(size / 2);
    for (const RewardContainer* child : used) {
        MoveToX(*child->Container->gameObject(),
                static_cast<float>(x + child->Container->width() / 2));
        x += child->Container->width();
    }
    bannerContainer->SetActive(!used.empty());
}

void MysteryBoxRewardsPopup::Show(const std::string& title, const std::string& iconSpriteName,
                                  const std::string& description,
                                  const std::vector<Item>& chanceRewards,
                                  const std::vector<Item>& guaranteedRewards,
                                  PopupAction hideAction) {
    PopupWithCloseButton::Show(std::move(hideAction), false, ModalState::ModalBlock);
    _topTitle->text = title;
    _topIcon->SetSpriteName(iconSpriteName);
    _topIcon->UpdateAnchors();
    _description->text = description;
    _chanceGroup.bannerLabel->text = Strings::Get("MYSTERYBOX_REWARDS_POPUP_LEFT_TITLE");
    _guaranteedGroup.bannerLabel->text = Strings::Get("MYSTERYBOX_REWARDS_POPUP_RIGHT_TITLE");
    if (!guaranteedRewards.empty()) {
        _chanceGroup.SetData(chanceRewards);
        _guaranteedGroup.SetData(guaranteedRewards);
    } else {
        // With nothing guaranteed, the chance rewards take the other group's slots, and this group
        // is emptied so that nothing from an earlier Show remains.
        _chanceGroup.SetData({});
        _guaranteedGroup.SetData(chanceRewards);
    }
    const int left = _chanceGroup.Size();
    const int right = _guaranteedGroup.Size();
    // Centres both groups and the gap as one block. With widths 100 and 200 and a spacing of 20,
    // start is -160, the left group goes to -110 and the right one to 60.
    const int start = -((left + right + _spacing) / 2);
    MoveToX(*_chanceGroup.Container, static_cast<float>(start + left / 2));
    MoveToX(*_guaranteedGroup.Container, static_cast<float>(start + left + _spacing + right / 2));
}

}  // namespace gorath
