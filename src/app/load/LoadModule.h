#pragma once

#include <string>

#include "ui/framework/root/UIModule.h"

namespace gorath {

class Label;
class ProgressBar;

/// The bar of start-up and the line that says what it is doing.
class LoadModule : public UIModule {
public:
    static void Describe(Fields<LoadModule>& fields);

    void Init() override;
    void SetProgress(float factor);
    void SetStatus(const std::string& status);

    Ref<Label> statusLabel;
    Ref<ProgressBar> slider;
};

}  // namespace gorath
