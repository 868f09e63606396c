#pragma once

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class ModelInfo;
class SpriteRenderer;
class UiMeshRenderer;

/// The celebration's frame of a unit or spell that a tutorial match has given: the unit runs on
/// it, or the spell's icon stands above it.
class TutorialMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<TutorialMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    /// The spell's icon, shown instead of the unit.
    Ref<SpriteRenderer> sprite;
    /// The mesh widget that draws the unit. The frame is made below whichever widget shows it, so
    /// its template cannot name one: left empty, it is the nearest one above when a unit comes.
    Ref<UiMeshRenderer> uiMeshrenderer;
    /// The unit shown now, if any.
    Ref<ModelInfo> instance;
};

}  // namespace gorath
