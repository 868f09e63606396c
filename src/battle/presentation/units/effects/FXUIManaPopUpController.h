#pragma once

#include <string>

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class CanvasGroup;
class Image;
class LayoutRect;
class Text;

/// The mana icon and amount that rise in the HUD over a unit whose ability gave or took mana.
class FXUIManaPopUpController : public AbilityVFXController {
public:
    static void Describe(Fields<FXUIManaPopUpController>& fields);

    void ResetPoolable() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    std::string DescribeAmount(int amount) const;

    Ref<Image> iconMana;
    Ref<Text> txtAmount;
    /// Its own node and opacity group; the template points both at the pop-up's own object.
    Ref<LayoutRect> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    float upTravelTime = 0.8f;
    float alphaFadeInTime = 0.1f;
    float alphaFadeOutTime = 0.6f;
    /// The text of the present showing, built afresh each time; a plain string needs no builder.
    std::string amountString;
};

}  // namespace gorath
