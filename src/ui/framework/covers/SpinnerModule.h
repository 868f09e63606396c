#pragma once

#include "ui/framework/root/UIModule.h"

namespace gorath {

/// The animation that says "please wait".
class SpinnerModule : public UIModule {
public:
    void Init() override;
};

}  // namespace gorath
