#pragma once

#include "foundation/pools/Poolable.h"

namespace gorath {

class Image;

/// One point of a unit's health.
class UIHPDotController : public Poolable {
public:
    static void Describe(Fields<UIHPDotController>& fields);

    /// Announces a point that was gained.
    void Init();
    /// Does nothing while all bursts are in use.
    void Burst(bool isRed);

    Ref<Image> image;

private:
    Task CoArrive();
};

}  // namespace gorath
