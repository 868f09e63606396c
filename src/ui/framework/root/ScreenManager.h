#pragma once

#include <array>
#include <map>
#include <string_view>

#include "base/Action.h"
#include "base/reflect/Fields.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// Keeps one screen of each class and knows which is the current one.
class ScreenManager {
public:
    explicit ScreenManager(GameObject* anchor) : _screenAnchor(anchor) {}

    /// Shows the screen of class `T`. The previous one stays in view until it has shown.
    template <class T>
    void PushScreen(Action<T*> callback = {}) {
        PushScreen(TypeOf<T>(), [callback](UIScreen* screen) {
            if (callback) callback(static_cast<T*>(screen));
        });
    }
    void PushScreen(const TypeInfo& screenType, Action<UIScreen*> callback);

    /// The one screen of that class, made and initialised if need be.
    Ref<UIScreen> CreateScreen(const TypeInfo& screenType);

    void Preload();
    void ClearStack();

    Ref<UIScreen> currentScreen;

private:
    bool IsCached(const UIScreen* screen) const;

    Ref<GameObject> _screenAnchor;
    std::map<const TypeInfo*, Ref<UIScreen>> _cachedScreens;
    /// Named rather than included: the framework knows none of the screens built on it.
    static constexpr std::array<std::string_view, 2> preload{"FrontScreen", "LobbyScreen"};
};

}  // namespace gorath
