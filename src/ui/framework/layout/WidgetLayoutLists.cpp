/*
 * Fills hand-made layouts with icons, amounts, prices and pay buttons. Each `Populate` gives `Lay`
 * one function that hides a slot and one that fills it. `Lay` hides the slots of every layout
 * before it fills the chosen one, so a filling function has to switch on whatever its hiding
 * partner switches off.
 */
#include "ui/framework/layout/WidgetLayoutLists.h"

#include "base/text/Format.h"
#include "engine/scene/Transform.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"

namespace gorath {

namespace {

void Disable(Widget* widget) {
    widget->SetEnabled(false);
}

void ShowAtNaturalSize(Widget& widget) {
    widget.SetEnabled(true);
    // The scale from before is put back afterwards, so that `MakePixelPerfect` cannot alter it for
    // good.
    const Vector3 scale = widget.transform()->localScale();
    widget.MakePixelPerfect();
    widget.transform()->SetLocalScale(scale);
}

void ShowIcon(SpriteWidget* icon, const std::string& name) {
    // The sprite is set first, since the natural size depends on it.
    icon->SetSpriteName(name);
    ShowAtNaturalSize(*icon);
}

void ShowText(Label* label, const std::string& text) {
    label->text = text;
    ShowAtNaturalSize(*label);
}

// Unlike `ShowIcon`, this leaves both widgets at the size they have.
void ShowPrice(const PricesAndIcon& slot, const std::string& iconName, int amount) {
    slot.icon->SetEnabled(true);
    slot.icon->SetSpriteName(iconName);
    slot.priceLabel->SetEnabled(true);
    slot.priceLabel->text = std::to_string(amount);
}

void HidePrice(const PricesAndIcon& slot) {
    slot.icon->SetEnabled(false);
    slot.priceLabel->SetEnabled(false);
}

void HideButton(const ButtonInfo& slot) {
    // Handlers are dropped here, or a button filled twice would answer one click twice.
    slot.button->onClick.Clear();
    slot.button->gameObject()->SetActive(false);
    HidePrice(slot);
}

const std::string& IconOf(GameCurrencyConstants currency) {
    return GorathExtensions::Properties(currency).IconName;
}

}  // namespace

void PricesAndIcon::Describe(Fields<PricesAndIcon>& fields) {
    fields.Add("icon", &PricesAndIcon::icon);
    fields.Add("priceLabel", &PricesAndIcon::priceLabel);
}

void ButtonInfo::Describe(Fields<ButtonInfo>& fields) {
    fields.Base<PricesAndIcon>();
    fields.Add("button", &ButtonInfo::button);
}

void ListOfSpriteList::Populate(const std::vector<std::string>& spriteIcons) const {
    Lay(spriteIcons, Disable, ShowIcon);
}

void ListOfSpriteList::Populate(const RewardItems& rewardItems) const {
    Lay(rewardItems, Disable,
        [](SpriteWidget* icon, const auto& reward) { ShowIcon(icon, reward->SpriteName()); });
}

void ListOfSpriteList::Populate(const PriceList& currencyItems) const {
    Lay(currencyItems, Disable,
        [](SpriteWidget* icon, const auto& price) { ShowIcon(icon, IconOf(price.first)); });
}

void ListOfLabelList::Populate(const RewardItems& rewardItems,
                               const std::string& formatedString) const {
    Lay(rewardItems, Disable, [&](Label* label, const auto& reward) {
        ShowText(label, Format(formatedString, reward->Amount));
    });
}

// Shows only the amounts, as the sprite list shows only the currencies; given the same prices and
// layouts of equal sizes, the two line up slot by slot.
void ListOfLabelList::Populate(const PriceList& currencyItems) const {
    Lay(currencyItems, Disable,
        [](Label* label, const auto& price) { ShowText(label, std::to_string(price.second)); });
}

std::vector<PricesAndIcon> ListOfPriceAndIconList::Populate(const RewardItems& rewarditems) const {
    return Lay(rewarditems, HidePrice, [](const PricesAndIcon& slot, const auto& reward) {
        ShowPrice(slot, reward->SpriteName(), reward->Amount);
    });
}

std::vector<ButtonInfo> ListOfButtonList::Populate(
    const PriceList& currencyItems, Action<GameCurrencyConstants, int> onClick) const {
    // Two prices in layouts of 1 and 3 buttons take the second layout, whose third button stays
    // hidden and without a handler.
    return Lay(currencyItems, HideButton, [&](const ButtonInfo& slot, const auto& price) {
        // The handler outlives this call, so it holds its own copies of `onClick` and the price.
        slot.button->onClick.Connect(
            [onClick, price] { SafeInvoke(onClick, price.first, price.second); });
        slot.button->gameObject()->SetActive(true);
        ShowPrice(slot, IconOf(price.first), price.second);
    });
}

}  // namespace gorath
