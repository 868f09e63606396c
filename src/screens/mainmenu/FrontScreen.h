#pragma once

#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// The main menu: the selected hero, the wallet, the way to a match and to every other screen.
// TODO: not built yet. The menu's own controls, splashes and reward sequence come with it.
class FrontScreen : public UIScreen {
public:
    static void Describe(Fields<FrontScreen>& fields);
};

}  // namespace gorath
