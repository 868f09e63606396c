#pragma once

#include "base/Action.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

/// The developers' choice of servers at start-up, with a button that wipes the device's state.
class ServerChooseModule : public UIModule {
public:
    static void Describe(Fields<ServerChooseModule>& fields);

    void Init() override;
    /// Shows the buttons; `callback` runs once an environment has been chosen, not when they show.
    void Show(Action<> callback) override;
    void ButtonClicked(GameObject* sender);

private:
    void Clear();

    Ref<GameObject> LocalServerBtn;
    Ref<GameObject> QuarnbyWCheatsBtn;
    Ref<GameObject> QuarnbyCheatsBtn;
    Ref<GameObject> TestInternalServerBtn;
    Ref<GameObject> DevServerBtn;
    Ref<GameObject> LiveServerBtn;
    Ref<GameObject> StageServerBtn;
    Ref<GameObject> ClearBtn;
    Action<> _callback;
};

}  // namespace gorath
