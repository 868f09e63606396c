/*
 * Runs the shop popup: two tabs, each switching one page, with the tab group turning pages on and
 * off as the selection changes. Init builds the tabs and prepares both pages, and must come before
 * Show fills them. Both pages receive the same celebration callback.
 */
#include "screens/shop/popup/ShopPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "platform/sdk/EventSdk.h"
#include "screens/shop/list/ShopCurrencyContainer.h"
#include "screens/shop/list/ShopMiscContainer.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"
#include "ui/framework/buttons/UITabGroup.h"

namespace gorath {

namespace {

UITabGroup::TabViewData TabOf(const Component& handler, GameObject* page) {
    // The page is held in a Ref and tested on each call, so a selection change with no page does
    // nothing.
    return {TabButton(handler), [page = Ref<GameObject>(page)](bool selected) {
                if (page) page->SetActive(selected);
            }};
}

}  // namespace

void ShopPopup::Describe(Fields<ShopPopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("_btnStateHandlerMisc", &ShopPopup::_btnStateHandlerMisc);
    fields.Add("_btnStateHandlerCurrency", &ShopPopup::_btnStateHandlerCurrency);
    fields.Add("_shopMiscContainer", &ShopPopup::_shopMiscContainer);
    fields.Add("_shopCurrencyContainer", &ShopPopup::_shopCurrencyContainer);
}
GORATH_REGISTER(ShopPopup);

// Defined here rather than in the header, where UITabGroup is only declared: the unique_ptr needs
// the complete type to destroy it.
ShopPopup::ShopPopup() = default;
ShopPopup::~ShopPopup() = default;

void ShopPopup::Init() {
    FrontScreenPopup::Init();
    // The order of this list gives the tabs their indices: 0 is supplies, 1 is currency, so the
    // call with 0 below opens on supplies.
    _tabGroup = std::make_unique<UITabGroup>(std::vector<UITabGroup::TabViewData>{
        TabOf(*_btnStateHandlerMisc, _shopMiscContainer->gameObject()),
        TabOf(*_btnStateHandlerCurrency, _shopCurrencyContainer->gameObject())});
    _tabGroup->OnButtonPressed.Connect(this, &ShopPopup::ButtonClicked);
    SetTabLabel(*_btnStateHandlerMisc, "SHOP_POPUP_BOOSTS_TAB");
    SetTabLabel(*_btnStateHandlerCurrency, "SHOP_POPUP_CURENCY_TAB");
    _tabGroup->SetButtonAtIndexActive(0);
    _shopMiscContainer->Init();
    _shopCurrencyContainer->Init();
}

void ShopPopup::Show(Action<> CheckCelebrationFlow, PopupAction hideAction) {
    // The popup is shown first because the supplies page logs its screen event only if it is
    // active by the time its own Show runs.
    PopupWithCloseButton::Show(std::move(hideAction), false, ModalState::ModalBlock);
    _shopMiscContainer->Show(CheckCelebrationFlow);
    _shopCurrencyContainer->Show(CheckCelebrationFlow);
}

// Tells the tabs apart by the names of their button objects, so renaming one in the scene would
// silence its event. The sound plays for either.
void ShopPopup::ButtonClicked(Button* sender) {
    const std::string& name = sender->gameObject()->name();
    if (name == "ShopButton") EventSdk::attribution().LogEvent("UI Boost Screen");
    if (name == "CurrencyButton") EventSdk::attribution().LogEvent("UI Currency Screen");
    GorathAudioManager::GetMainMenuAudio().uiButtonTab.Play();
}

}  // namespace gorath
