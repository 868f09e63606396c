/*
 * Ties a module's visibility to its place on the controller's back-key stack: `Show` puts it on
 * top, `Hide` takes it off. Joining begins by leaving, so a module shown twice moves to the top
 * and is not listed twice.
 */
#include "ui/framework/root/UIModule.h"

#include "base/reflect/Fields.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/UIController.h"

namespace gorath {

void UIModule::Describe(Fields<UIModule>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(UIModule);

void UIModule::Show(Action<> callback) {
    JoinBackStack();
    gameObject()->SetActive(true);
    SafeInvoke(callback);
}

void UIModule::Hide() {
    LeaveBackStack();
    gameObject()->SetActive(false);
}

void UIModule::OnBackPressed(bool removeFromStack) {
    if (removeFromStack) return UIController::instance()->ExecuteBackPress();
    JoinBackStack();
}

void UIModule::JoinBackStack() {
    LeaveBackStack();
    if (const Ref<UIController> root = UIController::instance())
        root->stackBackPressing.emplace_back(this);
}

void UIModule::LeaveBackStack() {
    const Ref<UIController> root = UIController::instance();
    if (!root) return;
    // Entries emptied by the destruction of their modules are swept out in the same pass.
    std::erase_if(root->stackBackPressing,
                  [this](const UIModule* entry) { return !entry || entry == this; });
}

}  // namespace gorath
