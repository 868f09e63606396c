/*
 * Closes an open page on the back key, and registers Open and Close as operations so they can be
 * called by name.
 */
#include "devtools/lobby/DevDrawer.h"

#include "base/reflect/Fields.h"
#include "engine/input/Input.h"

namespace gorath {

void DevDrawer::Describe(Fields<DevDrawer>& fields) {
    fields.Base<Component>();
    fields.Operation("Open", &DevDrawer::Open);
    fields.Operation("Close", &DevDrawer::Close);
}
GORATH_REGISTER(DevDrawer);

void DevDrawer::Update() {
    if (Input::GetKeyDown(Key::Escape)) Close();
}

}  // namespace gorath
