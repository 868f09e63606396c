/*
 * Declares the two components that the currency list puts on its rows, one for a pack that can be
 * bought and one for the title above a group.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "screens/shop/list/ShopCurrencyContainer.h"

namespace gorath {

class Button;
class Label;
class SpriteWidget;

/// A pack of the store, with its price on its button.
class ShopCurrencyCell : public Component {
public:
    using Record = ShopCurrencyContainer::CurrencyCellObject;

    static void Describe(Fields<ShopCurrencyCell>& fields);

    // Called once, when the list creates the row; reusing the row calls only SetCell.
    void Init(Action<const Record&> onBuy) { onBuyAction = std::move(onBuy); }
    void SetCell(std::shared_ptr<Record> record);
    const std::shared_ptr<Record>& record() const { return _currencyPackObject; }

private:
    void Awake() override;

    Ref<Label> _lblName, _lblDescription, _lbPurchaseRemovesAds;
    Ref<GameObject> _goPurchaseRemovesAdsBanner, _btnBuy;
    Ref<Button> _btnBuyUIButton;
    Ref<SpriteWidget> _btnBuySprite;
    Ref<Label> _lblBuyButton;
    Ref<SpriteWidget> _currencyPackFill, _currencyPackIcon;
    Action<const Record&> onBuyAction;
    // Shared with the list's rows, so the record stays valid while the cell holds it, even after
    // the list has been cleared.
    std::shared_ptr<Record> _currencyPackObject;
};

/// The header of a group of packs.
class TextCellShop : public Component {
public:
    static void Describe(Fields<TextCellShop>& fields);

    void InitCell(const ShopCurrencyContainer::TextCellObject& record);

private:
    Ref<Label> _lblText;
};

}  // namespace gorath
