/*
 * Creates the menu root on demand, wires up its managers and developer tools, and routes the back
 * key. The instance lives in the current World, and Init runs once, straight after the root is
 * instantiated. Preload, ClearStack and Update all go through the managers, so they depend on Init
 * having run. Back presses go to the most recent module still alive on the stack.
 */
#include "ui/framework/UIController.h"

#include <iterator>
#include <set>

#include "backend/diagnostics/Console2.h"
#include "base/reflect/Fields.h"
#include "devtools/BackendTestUIScript.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/config/Globals.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {

namespace {

struct Registration {
    Ref<UIController> _instance;
};

// Works by exclusion: a state added to the enum gets the console unless it is listed here.
bool AllowsConsole(Globals::ServerState state) {
    using enum Globals::ServerState;
    return state != TEST_NO_CHEATS && state != LIVE && state != STAGING;
}

}  // namespace

void UIController::Describe(Fields<UIController>& fields) {
    fields.Base<Component>();
    fields.Add("uiRoot", &UIController::uiRoot);
    fields.Add("screenAnchor", &UIController::screenAnchor);
    fields.Add("otherPopupAnchor", &UIController::otherPopupAnchor);
    fields.Add("globalModuleAnchor", &UIController::globalModuleAnchor);
    fields.Add("slideInAnchor", &UIController::slideInAnchor);
    fields.Add("camera2DBackground", &UIController::camera2DBackground);
    fields.Add("camera3DBackground", &UIController::camera3DBackground);
    fields.Add("camera2DBack", &UIController::camera2DBack);
    fields.Add("camera3DBack", &UIController::camera3DBack);
    fields.Add("camera2DMid", &UIController::camera2DMid);
    fields.Add("camera3DMid", &UIController::camera3DMid);
    fields.Add("camera2DTop", &UIController::camera2DTop);
    fields.Add("camera3DTop", &UIController::camera3DTop);
}
GORATH_REGISTER(UIController);

UIController::UIController() = default;
UIController::~UIController() = default;

Ref<UIController> UIController::instance() {
    // Bound as a reference, so the assignment below stores the new root in the world rather than
    // in a local copy.
    Ref<UIController>& root = World::Get<Registration>()._instance;
    // The world keeps the one quitting flag of the process, set once and never cleared, so the
    // root keeps none of its own.
    if (!root && !World::current().isQuitting()) {
        const Ref<GameObject> copy = Instantiate(Resource::LoadPrefabForType<UIController>());
        copy->KeepAcrossLoads();
        root = copy->GetComponentInChildren<UIController>(true);
        // The root is already stored at this point, so a call to instance() from within Init finds
        // it instead of making a second one.
        root->Init();
    }
    return root;
}

void UIController::Init() {
    // The popup and slide-in managers lend their pieces from the global-module manager, so that
    // one is made before them.
    screenManager = std::make_unique<ScreenManager>(screenAnchor);
    globalModuleManager = std::make_unique<GlobalModuleManager>(globalModuleAnchor);
    otherPopupManager = std::make_unique<OtherPopUpManager>(otherPopupAnchor, *globalModuleManager);
    slideInsManager = std::make_unique<SlideInManager>(slideInAnchor, *globalModuleManager);
    CreateDeveloperTools();
}

void UIController::CreateDeveloperTools() {
    // An object of its own, so that it stays on while the root is off during a match.
    const Ref<GameObject> holder = GameObject::Create("Console");
    holder->KeepAcrossLoads();
    console = holder->AddComponent<Console2>();
    // The component is created in every server state and only its enabled flag differs, so console
    // is set either way.
    console->SetEnabled(AllowsConsole(Globals::serverState()));

    // Parented to the root, unlike the console, so it goes inactive with the root.
    backendTest =
        GameObject::Create("BackendTestUIScript", transform())->AddComponent<BackendTestUIScript>();
}

void UIController::Preload() {
    screenManager->Preload();
    otherPopupManager->Preload();
    globalModuleManager->Preload();
    slideInsManager->Preload();
}

void UIController::ClearStack(bool setActive) {
    Popup::ClosePopups();
    screenManager->ClearStack();
    slideInsManager->ClearStack();
    otherPopupManager->ClearStack(!setActive);
    globalModuleManager->ClearStack();
    // The entries are dropped without OnBackPressed being called on them.
    stackBackPressing.clear();
    if (setActive) return;
    UIMappings::ClearInstance();
    gameObject()->SetActive(false);
}

void UIController::SetCamerasActive(bool isActive) {
    for (const Ref<Camera>& camera :
         {camera2DBackground, camera3DBackground, camera2DBack, camera3DBack, camera2DMid,
          camera3DMid, camera2DTop, camera3DTop}) {
        // All eight camera fields must be assigned, since each is dereferenced without a test.
        camera->SetEnabled(isActive);
    }
}

void UIController::Update() {
    // A press made while a popup blocks is dropped, not saved up: GetKeyDown reports it only in
    // the frame it happens.
    if (Input::GetKeyDown(Key::Escape) && !otherPopupManager->isBlocking()) ExecuteBackPress();
}

void UIController::ExecuteBackPress() {
    while (!stackBackPressing.empty()) {
        // Copied before the pop, which destroys the stack's own reference. Popping before the call
        // lets OnBackPressed change the stack without its own entry being in the way.
        const Ref<UIModule> top = stackBackPressing.back();
        stackBackPressing.pop_back();
        // Empty references are discarded until a live one is found, and only that one is told.
        // With A, B and an empty entry on top, the empty one is dropped, B is told and A stays.
        if (top) return top->OnBackPressed(true);
    }
}

void UIController::NormalizePanelDepths(const GameObject& object) {
    const std::vector<Ref<Panel>> panels = object.GetComponentsInChildren<Panel>(true);
    // An ordered set holds each distinct depth once, so a depth's position in it is its new
    // number. Depths 5, 20, 5 and -3 give the set -3, 5, 20 and become 1, 2, 1 and 0; panels that
    // shared a depth still share one.
    std::set<int> depths;
    for (const Ref<Panel>& panel : panels) depths.insert(panel->depth);
    // A second pass is needed because the numbering depends on all the old depths. Each panel
    // still has its old depth when its turn comes, so find always succeeds.
    for (const Ref<Panel>& panel : panels) {
        panel->depth = static_cast<int>(std::distance(depths.begin(), depths.find(panel->depth)));
    }
}

}  // namespace gorath
