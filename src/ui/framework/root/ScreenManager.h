#pragma once

#include <map>

#include "base/Action.h"
#include "base/reflect/Fields.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// Keeps one screen of each class and knows which is the current one.
class ScreenManager {
public:
    explicit ScreenManager(GameObject* anchor) : screenAnchor(anchor) {}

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

    Ref<GameObject> screenAnchor;
    std::map<const TypeInfo*, Ref<UIScreen>> cachedScreens;
};

}  // namespace gorath
