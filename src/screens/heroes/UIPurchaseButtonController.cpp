#include "screens/heroes/UIPurchaseButtonController.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

void UIPurchaseButtonController::Describe(Fields<UIPurchaseButtonController>& fields) {
    using P = UIPurchaseButtonController;
    fields.Base<Component>();
    fields.Add("label", &P::label);
    fields.Add("tokenIcon", &P::tokenIcon);
    fields.Add("face", &P::face);
    fields.Add("selectSprite", &P::selectSprite);
    fields.Add("buySprite", &P::buySprite);
}
GORATH_REGISTER(UIPurchaseButtonController);

void UIPurchaseButtonController::Show(const std::string& text, bool showToken,
                                      const std::string& buttonSprite, Color tint) {
    gameObject()->SetActive(true);
    if (label) label->text = text;
    if (tokenIcon) tokenIcon->SetActive(showToken);
    if (face) {
        face->SetSpriteName(buttonSprite == "blue_base" ? selectSprite : buySprite);
        face->color = tint;
    }
}

void UIPurchaseButtonController::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace gorath
