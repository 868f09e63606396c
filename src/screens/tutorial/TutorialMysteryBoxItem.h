#pragma once

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class ModelInfo;
class SpriteRenderer;

/// The celebration's frame of a unit or spell that a tutorial match has given: the unit runs on
/// it, or the spell's icon stands above it.
class TutorialMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<TutorialMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    /// The spell's icon, shown instead of the unit.
    Ref<SpriteRenderer> sprite;
    /// The unit shown now, if any.
    Ref<ModelInfo> instance;
};

}  // namespace gorath
