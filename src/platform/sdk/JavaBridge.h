#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gorath {

/// A java.util.Date: milliseconds since 1970-01-01 00:00 UTC.
struct JavaDate {
    std::int64_t millisecondsSinceEpoch = 0;
    bool operator==(const JavaDate&) const = default;
};

/// An argument or a result of a Java call. `std::monostate` is null, or no result.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaDate>;

/// An object of a Java plugin class.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    virtual JavaValue Call(std::string_view method,
                           const std::vector<JavaValue>& arguments = {}) = 0;
    virtual void SetField(std::string_view field, const JavaValue& value) = 0;
};

/// The way into Android's Java side. Plugins answer later through `Platform::SendMessage`.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    /// Calls the constructor without arguments.
    virtual std::unique_ptr<IJavaObject> New(std::string_view className) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
    /// Calls a static method that answers an object. Null when it answers none.
    virtual std::unique_ptr<IJavaObject> CallStatic(std::string_view /*className*/,
                                                    std::string_view /*method*/) {
        return nullptr;
    }
};

/// The value as a `T`; null, or anything else, gives an empty one.
template <class T>
T JavaCast(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

}  // namespace gorath
