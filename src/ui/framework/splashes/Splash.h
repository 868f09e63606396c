#pragma once

#include "ui/framework/splashes/UiSplash.h"

namespace gorath {

/// A splash that is all content: its template is chosen by name.
class Splash : public UiSplash {};

}  // namespace gorath
