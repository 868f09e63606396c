/*
 * Writes text into the two kinds of row in the diagnostics list, facts and section titles.
 * Describe ties the label references to their names, and they must be set before SetCell is
 * called. SetCell overwrites each label, so a reused cell keeps nothing from its earlier row.
 */
#include "devtools/diagnostics/SecretScreenCells.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"

namespace gorath {

void SecretScreenListCell::Describe(Fields<SecretScreenListCell>& fields) {
    fields.Base<Component>();
    fields.Add("_lblTitle", &SecretScreenListCell::_lblTitle);
    fields.Add("_lblInfo", &SecretScreenListCell::_lblInfo);
}
GORATH_REGISTER(SecretScreenListCell);

void SecretScreenListCell::SetCell(const std::string& title, const std::string& info) {
    _lblTitle->text = title;
    _lblInfo->text = info;
}

void TextCellSecretScreenList::Describe(Fields<TextCellSecretScreenList>& fields) {
    fields.Base<Component>();
    fields.Add("_lblText", &TextCellSecretScreenList::_lblText);
}
GORATH_REGISTER(TextCellSecretScreenList);

void TextCellSecretScreenList::SetCell(const std::string& header) {
    _lblText->text = header;
}

}  // namespace gorath
