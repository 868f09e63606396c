#pragma once

#include "base/Event.h"

/// The settings switch's way to the notifications manager. The manager of this build has no
/// switch of its own yet, so it answers as one that is not connected: notifications are off, and a
/// request is answered at once with that unchanged state.
namespace gorath::SettingsNotifications {

bool Enabled();
bool IsCommitting();
/// The outcome comes through `EnabledStateChanged`, also when nothing changes.
void Request(bool enabled);

Event<bool>& WorkingStateChanged();
Event<bool>& EnabledStateChanged();

}  // namespace gorath::SettingsNotifications
