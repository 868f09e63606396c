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

}  // namespace gorath
