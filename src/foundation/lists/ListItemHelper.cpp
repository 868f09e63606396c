/*
 * Registers the row component and its four widget references by name, so that they can be reached
 * through reflection.
 */
#include "foundation/lists/ListItemHelper.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

void ListItemHelper::Describe(Fields<ListItemHelper>& fields) {
    fields.Base<Component>();
    fields.Add("label1", &ListItemHelper::label1);
    fields.Add("label2", &ListItemHelper::label2);
    fields.Add("label3", &ListItemHelper::label3);
    fields.Add("background", &ListItemHelper::background);
}
GORATH_REGISTER(ListItemHelper);

}  // namespace gorath
