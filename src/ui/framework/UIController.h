#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/root/GlobalModuleManager.h"
#include "ui/framework/root/ScreenManager.h"
#include "ui/framework/slideins/SlideInManager.h"

namespace gorath {

class BackendTestUIScript;
class Camera;
class Console2;
class OtherPopUpManager;
class WidgetRoot;

/// The root of the menus. It owns the managers that make and reuse every piece of the interface,
/// the cameras that draw them, and the stack that decides who gets the back key.
class UIController : public Component {
public:
    static void Describe(Fields<UIController>& fields);

    /// Made on first use and kept across scene loads. Nothing is made once the application is
    /// quitting, so code that may run then tests the result.
    static Ref<UIController> instance();

    UIController();
    ~UIController() override;

    /// For a caller that only wants the root to exist.
    void InitializeUI() {}
    /// Makes the pieces that must open without a pause.
    void Preload();
    /// Destroys every screen, popup and module. With `setActive` the root, its blocker and a
    /// running fade stay; without, they go too and the root is switched off.
    void ClearStack(bool setActive);
    void SetCamerasActive(bool isActive);

    /// Takes the top module off the back-key stack and tells it.
    void ExecuteBackPress();

    /// Renumbers the depths of the panels under `object` from 0, keeping their order.
    static void NormalizePanelDepths(const GameObject& object);

    std::unique_ptr<ScreenManager> screenManager;
    std::unique_ptr<OtherPopUpManager> otherPopupManager;
    std::unique_ptr<GlobalModuleManager> globalModuleManager;
    std::unique_ptr<SlideInManager> slideInsManager;
    Ref<Console2> console;
    Ref<BackendTestUIScript> backendTest;

    Ref<WidgetRoot> uiRoot;
    Ref<GameObject> screenAnchor;
    Ref<GameObject> otherPopupAnchor;
    Ref<GameObject> globalModuleAnchor;
    Ref<GameObject> slideInAnchor;
    // In drawing order.
    Ref<Camera> camera2DBackground, camera3DBackground;
    Ref<Camera> camera2DBack, camera3DBack;
    Ref<Camera> camera2DMid, camera3DMid;
    Ref<Camera> camera2DTop, camera3DTop;

private:
    friend class UIModule;

    void Init();
    void CreateDeveloperTools();
    void Update() override;

    /// The last is the top.
    std::vector<Ref<UIModule>> stackBackPressing;
};

}  // namespace gorath
