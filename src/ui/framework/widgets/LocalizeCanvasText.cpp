/*
 * Looks up `key` when the component starts and writes the result to the Text beside it, so a later
 * change of `key` is not shown.
 */
#include "ui/framework/widgets/LocalizeCanvasText.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Text.h"
#include "foundation/text/Strings.h"

namespace gorath {

void LocalizeCanvasText::Describe(Fields<LocalizeCanvasText>& fields) {
    fields.Base<Component>();
    fields.Add("key", &LocalizeCanvasText::key).Names("text");
}
GORATH_REGISTER(LocalizeCanvasText);

void LocalizeCanvasText::Start() {
    GetComponent<Text>()->text = Strings::Get(key);
}

}  // namespace gorath
