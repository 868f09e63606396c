#include "devtools/BackendTestUIScript.h"

#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/debugui/DebugUi.h"

namespace gorath {

void BackendTestUIScript::Describe(Fields<BackendTestUIScript>& fields) {
    fields.Base<Component>();
    fields.Add("show", &BackendTestUIScript::show);
}
GORATH_REGISTER(BackendTestUIScript);

void BackendTestUIScript::Awake() {
    DebugUi::pass().Connect(this, &BackendTestUIScript::Draw);
}

void BackendTestUIScript::Switch() {
    ++index;
    const auto& results = DownloadResult::results;
    GameManager::instance()->SetTestResult(results[std::size_t(index) % results.size()]);
}

void BackendTestUIScript::Draw() {
    if (!show || !enabled()) return;
    // The window is dragged by its title, which spans the top of the window. Windows of the debug
    // interface are known by their titles, and have no number of their own.
    windowRect = DebugUi::Window("Backend Test", windowRect, [this] {
        DebugUi::Text(GameManager::instance()->TestResult().ToString());
        if (DebugUi::Button(clearLabel.text, 60, clearLabel.tooltip)) Switch();
    });
}

}  // namespace gorath
