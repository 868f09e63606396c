/*
 * Title cells for lists: the base takes its text from a DeckHeader and its width from the scroll
 * view, and three subclasses describe no fields of their own but register as separate component
 * types.
 */
#include "screens/shop/cells/TextCellLists.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "screens/deck/DeckItems.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void TextCellListTitle::Describe(Fields<TextCellListTitle>& fields) {
    fields.Base<Component>();
    fields.Add("_lblTitle", &TextCellListTitle::_lblTitle);
    fields.Add("_widget", &TextCellListTitle::_widget);
}
GORATH_REGISTER(TextCellListTitle);

void TextCellListTitle::Init(ScrollView* scrollView) {
    if (_widget && scrollView && scrollView->rootPanel())
        _widget->SetWidth(static_cast<int>(scrollView->rootPanel()->clipSize.x));
}

void TextCellListTitle::SetCell(const DeckHeader& dataObject) {
    _lblTitle->text = dataObject.TypeText;
}

void TextCellUnitsList::Describe(Fields<TextCellUnitsList>& fields) {
    fields.Base<TextCellListTitle>();
}
GORATH_REGISTER(TextCellUnitsList);

void TextCellSpellsList::Describe(Fields<TextCellSpellsList>& fields) {
    fields.Base<TextCellListTitle>();
}
GORATH_REGISTER(TextCellSpellsList);

void TextCellAncientsList::Describe(Fields<TextCellAncientsList>& fields) {
    fields.Base<TextCellListTitle>();
}
GORATH_REGISTER(TextCellAncientsList);

}  // namespace gorath
