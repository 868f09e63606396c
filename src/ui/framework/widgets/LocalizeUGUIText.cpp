/*
 * Fills the Text beside it with the string found under `key`, once at the start; a `key` set after
 * that has no effect.
 */
#include "ui/framework/widgets/LocalizeUGUIText.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Text.h"
#include "foundation/text/Strings.h"

namespace gorath {

void LocalizeUGUIText::Describe(Fields<LocalizeUGUIText>& fields) {
    fields.Base<Component>();
    fields.Add("key", &LocalizeUGUIText::key).Names("text");
}
GORATH_REGISTER(LocalizeUGUIText);

void LocalizeUGUIText::Start() {
    GetComponent<Text>()->text = Strings::Get(key);
}

}  // namespace gorath
