#pragma once

#include "ui/framework/root/UIModule.h"

namespace gorath {

/// A piece that is made once and lent to whoever needs it; see `GlobalModuleManager`.
class GlobalUIModule : public UIModule {
public:
    static void Describe(Fields<GlobalUIModule>& fields);

    /// Also parks it under `hideParent`, so that it outlives its borrower.
    void Hide() override;

    Ref<Transform> hideParent;
};

}  // namespace gorath
