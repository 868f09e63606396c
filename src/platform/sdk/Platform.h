#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gorath {

class IJavaBridge;

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS, Other };

}  // namespace gorath

/// What the game runs on: Linux, unless a host or a test says otherwise.
namespace gorath::Platform {

RuntimePlatform current();
/// Android comes with its Java bridge.
void Set(RuntimePlatform platform, std::shared_ptr<IJavaBridge> java = nullptr);

/// Null anywhere but on Android.
IJavaBridge* java();

/// Delivers a native plugin's message: calls that operation of the field tables on the components
/// of the object of that name. Logs when nobody receives it. Main thread only.
void SendMessage(std::string_view objectName, std::string_view operation, const std::string& text);

}  // namespace gorath::Platform
