/*
 * Fills the Label beside it with the string found under `key`, read at the start, so `key` must be
 * set before then.
 */
#include "ui/framework/widgets/LocalizeUILabel.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"

namespace gorath {

void LocalizeUILabel::Describe(Fields<LocalizeUILabel>& fields) {
    fields.Base<Component>();
    fields.Add("key", &LocalizeUILabel::key).Names("text");
}
GORATH_REGISTER(LocalizeUILabel);

void LocalizeUILabel::Start() {
    GetComponent<Label>()->text = Strings::Get(key);
}

}  // namespace gorath
