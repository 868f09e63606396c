/*
 * Drives a progress bar and a status line, and can turn the line into a larger text that takes the
 * bar's place.
 */
#include "app/load/LoadModule.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace gorath {

void LoadModule::Describe(Fields<LoadModule>& fields) {
    fields.Base<UIModule>();
    fields.Add("statusLabel", &LoadModule::statusLabel);
    fields.Add("slider", &LoadModule::slider);
}
GORATH_REGISTER(LoadModule);

void LoadModule::Init() {
    SetProgress(0);
    SetStatus({});
}

void LoadModule::SetProgress(float factor) {
    slider->SetValue(factor);
}

void LoadModule::SetStatus(const std::string& status) {
    statusLabel->text = status;
}

void LoadModule::ShowProblem(const std::string& problem) {
    // Paths are long: up to five lines, wrapped, from the bar's place upwards.
    constexpr int lines = 5;
    // Nothing in this class shows the bar again, so a later `SetProgress` changes a hidden bar.
    slider->gameObject()->SetActive(false);
    statusLabel->maxLines = lines;
    // Five lines of 34 each make the label 170 high.
    statusLabel->SetSize(1100, lines * 34);
    statusLabel->fontSize = 24;
    statusLabel->text = problem;
}

}  // namespace gorath
