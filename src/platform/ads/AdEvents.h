#pragma once

#include <string>

#include "base/Action.h"

/// What the ads tell the analytics and attribution services and the menus.
namespace gorath::AdEvents {

void Analytics(const std::string& name);
/// With the one parameter "FillAvailable".
void Attempt(const std::string& name, bool fillAvailable);
void Attribution(const std::string& name);
/// The attribution SDK's ad-view or ad-click event, its parameters logged first.
void StandardAdEvent(const char* name, const char* adType);
void LowerBlocker();
/// Music and effects as the device's settings say.
void RestoreSound();
/// False when there is no receiver.
bool Report(const Action<bool>& receiver, bool watched);

}  // namespace gorath::AdEvents
