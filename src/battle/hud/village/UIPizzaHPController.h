#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class LayoutRect;
class UIPizzaHPSliceManager;

/// The two rings at the top of the screen that show the villages' health.
class UIPizzaHPController : public Monoton<UIPizzaHPController> {
public:
    static void Describe(Fields<UIPizzaHPController>& fields);

    void Init();
    void AnimateIn();
    void AnimateOut();
    void SetHP(int hp, bool isLocal, bool isInit);

    bool isShown = false;
    Ref<UIPizzaHPSliceManager> local;
    Ref<UIPizzaHPSliceManager> remote;

private:
    void Awake() override;

    Ref<LayoutRect> rectTransform;
};

}  // namespace gorath
