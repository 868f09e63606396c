/*
 * Lists the fields of a token cell and of its hearts for reflection, and registers the cell as a
 * component type. The cell's list takes in the hearts as a vector, whose elements have a list of
 * their own.
 */
#include "screens/tutorial/GorathTokenCell.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

// A heart is a plain struct rather than a component, so its list names no base and it has no
// registration of its own, unlike the cell that holds it.
void GorathTokenCell::HeartGorathTokenCell::Describe(Fields<HeartGorathTokenCell>& fields) {
    using H = HeartGorathTokenCell;
    fields.Add("gorathID", &H::gorathID);
    fields.Add("heartSlot", &H::heartSlot);
    fields.Add("heartIcon", &H::heartIcon);
    fields.Add("heartTweenScale", &H::heartTweenScale);
    fields.Add("crossTweenScale", &H::crossTweenScale);
    fields.Add("leftCrosSprite", &H::leftCrosSprite);
    fields.Add("rightCrossSprite", &H::rightCrossSprite);
    fields.Add("crossUIWidget", &H::crossUIWidget);
}

void GorathTokenCell::Describe(Fields<GorathTokenCell>& fields) {
    using C = GorathTokenCell;
    fields.Base<Component>();
    fields.Add("uiMeshRenderer", &C::uiMeshRenderer);
    fields.Add("modelHolder", &C::modelHolder);
    fields.Add("glowSprite", &C::glowSprite);
    fields.Add("crossUIWidget", &C::crossUIWidget);
    fields.Add("crossTweenScale", &C::crossTweenScale);
    fields.Add("leftCrosSprite", &C::leftCrosSprite);
    fields.Add("rightCrossSprite", &C::rightCrossSprite);
    fields.Add("gorathID", &C::gorathID);
    fields.Add("tokenHearts", &C::tokenHearts);
    fields.Add("gorathTokenModels", &C::gorathTokenModels);
}
GORATH_REGISTER(GorathTokenCell);

}  // namespace gorath
