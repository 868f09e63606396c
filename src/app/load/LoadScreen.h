#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Action.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// The screen of start-up: a splash behind one module at a time, the bar, the login choice or the
/// developers' choice of servers.
class LoadScreen : public UIScreen {
public:
    static void Describe(Fields<LoadScreen>& fields);

    void Init() override;

    /// The module of that class and template, made under the screen on first request.
    template <class T>
    Ref<T> Get(std::string_view name = {}) {
        return Get(TypeOf<T>(), name).template As<T>();
    }
    Ref<UIModule> Get(const TypeInfo& type, std::string_view name = {});

    /// Shows that module and then hides every other; `callback` runs once it has shown.
    template <class T>
    Ref<T> Activate(Action<> callback = {}, std::string_view name = {}) {
        return Activate(TypeOf<T>(), std::move(callback), name).template As<T>();
    }
    Ref<UIModule> Activate(const TypeInfo& type, Action<> callback, std::string_view name = {});

private:
    Ref<GameObject> _bgHolder;
    Ref<GameObject> _moduleHolder;
    std::map<std::string, Ref<UIModule>> modules;
};

}  // namespace gorath
