#pragma once

#include <stdexcept>
#include <string>

#include "base/reflect/Fields.h"
#include "engine/scene/Component.h"

namespace gorath {

/// A native plugin could not be set up.
class PluginException : public std::runtime_error {
public:
    explicit PluginException(const std::string& message = {}) : std::runtime_error(message) {}
};

}  // namespace gorath

namespace gorath::PluginUtil {

Ref<Component> CreateBridgeObject(const TypeInfo& type, std::string name, bool dontDestroyOnLoad);

/// Makes the object to which a native plugin sends its messages. Without a name it is called after
/// `T`, with a number if that is taken.
template <class T>
Ref<T> CreateBridgeObject(std::string name, bool dontDestroyOnLoad) {
    return CreateBridgeObject(TypeOf<T>(), std::move(name), dontDestroyOnLoad).template As<T>();
}

}  // namespace gorath::PluginUtil
