#pragma once

#include <string_view>

#include "ui/framework/root/UIModule.h"

namespace gorath {

/// A piece that fills the screen. `ScreenManager` keeps one of each class and shows one at a time.
class UIScreen : public UIModule {
public:
    static void Describe(Fields<UIScreen>& fields);

    /// A new, initialised module that belongs to `parent`, named after its template (our copies
    /// carry no "(Clone)" to remove). It is neither cached nor shown.
    template <class T>
    static Ref<T> CreateModule(const GameObject* parent, std::string_view templateName = {}) {
        return CreateModule(TypeOf<T>(), parent, templateName).template As<T>();
    }
    static Ref<UIModule> CreateModule(const TypeInfo& type, const GameObject* parent,
                                      std::string_view templateName = {});
};

}  // namespace gorath
