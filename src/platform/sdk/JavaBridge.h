#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

/// A java.lang.Class, by its name.
struct JavaClass {
    std::string name;
    bool operator==(const JavaClass&) const = default;
};

class IJavaObject;

/// An argument or a result of a Java call. `std::monostate` is null, or no result. An object is
/// passed by pointer, and only as an argument.
using JavaValue =
    std::variant<std::monostate, bool, int, std::string, JavaDate, JavaClass, const IJavaObject*>;

/// An object of a Java plugin class.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    virtual JavaValue Call(std::string_view method,
                           const std::vector<JavaValue>& arguments = {}) = 0;
    virtual void SetField(std::string_view field, const JavaValue& value) = 0;
    virtual JavaValue GetField(std::string_view /*field*/) { return {}; }
    /// Calls a method that answers an object. Null when it answers none.
    virtual std::unique_ptr<IJavaObject> CallObject(
        std::string_view /*method*/, const std::vector<JavaValue>& /*arguments*/ = {}) {
        return nullptr;
    }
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
    virtual JavaValue CallStaticValue(std::string_view /*className*/, std::string_view /*method*/) {
        return {};
    }
    /// Null when the field holds no object.
    virtual std::unique_ptr<IJavaObject> GetStaticObject(std::string_view /*className*/,
                                                         std::string_view /*field*/) {
        return nullptr;
    }
    /// Calls a constructor with arguments.
    virtual std::unique_ptr<IJavaObject> Construct(std::string_view /*className*/,
                                                   const std::vector<JavaValue>& /*arguments*/) {
        return nullptr;
    }
    /// The description of the Java exception that a call left pending, which this clears.
    virtual std::optional<std::string> TakePendingException() { return std::nullopt; }
};

/// The value as a `T`; null, or anything else, gives an empty one.
template <class T>
T JavaCast(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

}  // namespace gorath
