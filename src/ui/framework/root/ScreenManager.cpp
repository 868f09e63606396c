/*
 * Makes screens on demand, caches them by class and switches between them. `PushScreen` shows the
 * new screen out of view and waits for its callback; only then is the old one hidden and the new
 * one moved to the origin. `ClearStack` may come in between, so the callback checks the cache
 * before it touches anything.
 */
#include "ui/framework/root/ScreenManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/root/Preload.h"

namespace gorath {

namespace {

/// Beyond every camera's range: a screen there is active, but neither seen nor touched.
constexpr Vector3 outOfView{0, 0, -100000};

}  // namespace

void ScreenManager::PushScreen(const TypeInfo& screenType, Action<UIScreen*> callback) {
    const Ref<UIScreen> screen = CreateScreen(screenType);
    screen->transform()->SetLocalPosition(outOfView);
    screen->Show([this, screen, callback] {
        if (!IsCached(screen)) return;  // The menus were cleared while it prepared.
        // Pushing the screen that is already current must not hide it, so that case merely puts it
        // back in place and reports.
        if (currentScreen && currentScreen != screen) currentScreen->Hide();
        currentScreen = screen;
        screen->transform()->SetLocalPosition({});
        SafeInvoke(callback, screen.get());
    });
}

Ref<UIScreen> ScreenManager::CreateScreen(const TypeInfo& screenType) {
    // An unknown class gets an empty entry here, which is filled below. A screen destroyed
    // elsewhere reads as empty too and is made again.
    if (const Ref<UIScreen> cached = _cachedScreens[&screenType]) return cached;

    const Ref<UIScreen> screen = Resource::Create(screenType, _screenAnchor).As<UIScreen>();
    screen->gameObject()->SetName("_" + screenType.name);
    // Cached before `Init`, so that a request for the same class from inside `Init` gets this
    // screen instead of making a second one.
    _cachedScreens[&screenType] = screen;
    screen->Init();
    return screen;
}

void ScreenManager::Preload() {
    for (const TypeInfo* type : ClassesToPreload(preload)) {
        CreateScreen(*type)->gameObject()->SetActive(false);
    }
}

void ScreenManager::ClearStack() {
    for (const auto& [type, screen] : _cachedScreens) {
        if (screen) Destroy(screen->gameObject());
    }
    _cachedScreens.clear();
    currentScreen = nullptr;
}

bool ScreenManager::IsCached(const UIScreen* screen) const {
    // Without the null test, a destroyed screen would match any empty entry.
    return screen && std::ranges::any_of(_cachedScreens, [screen](const auto& entry) {
               return entry.second.get() == screen;
           });
}

}  // namespace gorath
