#pragma once

#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// Between the play button and a match, once the ancient units have been introduced: the
/// player's ancient units in a row, the selected one shown, and the start of the match with it.
// TODO: not built yet.
class AncientUnitsScreen : public UIScreen {
public:
    static void Describe(Fields<AncientUnitsScreen>& fields);
};

}  // namespace gorath
