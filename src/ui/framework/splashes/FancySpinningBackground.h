#pragma once

#include <string_view>

#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class UiSplash;

/// Holds the splash behind rewards and results.
class FancySpinningBackground : public GlobalUIModule {
public:
    /// Replaces the splash by a new one from that template, at the start of its animation.
    void SetBackground(std::string_view name);

    Ref<UiSplash> Background;
};

}  // namespace gorath
