#pragma once

#include <memory>

#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class AbstractUIButtonStateHandler;
class Button;
class ShopCurrencyContainer;
class ShopMiscContainer;
class UITabGroup;

/// The shop, with a tab of supplies and a tab of store packs. Everything bought in it is celebrated
/// while it stays open.
class ShopPopup : public FrontScreenPopup {
public:
    static void Describe(Fields<ShopPopup>& fields);

    ShopPopup();
    ~ShopPopup() override;

    void Init() override;
    using UIModule::Show;
    /// `CheckCelebrationFlow` celebrates and applies what is pending; it runs after each purchase.
    void Show(Action<> CheckCelebrationFlow, PopupAction hideAction);

    const UITabGroup& tabs() const { return *_tabGroup; }

private:
    void ButtonClicked(Button* sender);

    Ref<AbstractUIButtonStateHandler> _btnStateHandlerMisc;
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerCurrency;
    Ref<ShopMiscContainer> _shopMiscContainer;
    Ref<ShopCurrencyContainer> _shopCurrencyContainer;
    std::unique_ptr<UITabGroup> _tabGroup;
};

}  // namespace gorath
