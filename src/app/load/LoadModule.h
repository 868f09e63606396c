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
    /// Gives the line the room of several, and the bar's place, for why the start cannot go on.
    void ShowProblem(const std::string& problem);

    Ref<Label> statusLabel;
    Ref<ProgressBar> slider;
};

}  // namespace gorath
