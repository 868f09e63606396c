#pragma once

#include "gamedata/shop/ShopProducts.h"
#include "ui/framework/popups/ConfirmationPopup.h"

namespace gorath {

/// Offers the store pack that covers a shortfall.
class NotEnoughCurrencyPopup : public ConfirmationPopup {
public:
    static void Describe(Fields<NotEnoughCurrencyPopup>& fields);

    void Init() override;
    using UIModule::Show;
    /// `pack` must pay that currency.
    void Show(int amountOfCoinsNeeded, GameCurrencyConstants currency,
              const ShopProducts::CurrencyPack& pack, PopupAction yesAction, PopupAction noAction);

private:
    Ref<Label> message2;
    Ref<GameObject> bgHolder;
};

}  // namespace gorath
