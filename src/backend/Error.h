/*
 * Carries a backend failure as a plain value or inside an exception. The category is held as text,
 * so a name that the enum lacks is kept in `category` while GetErrorCategory answers Unknown.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "base/reflect/Enum.h"

namespace gorath {

template <class T>
class Fields;

GORATH_NAMED_ENUM(ErrorCategory, Unknown, HTTP, VexloAuth, CloudSave, Notifications, OnlineSettings,
                  Statistics);

/// What went wrong in a backend call, in the backend's words or in ours.
struct Error {
    static void Describe(Fields<Error>& fields);

    Error() = default;
    Error(ErrorCategory category, int code, std::string message)
        : category(EnumName(category)), code(code), message(std::move(message)) {}

    ErrorCategory GetErrorCategory() const {
        return ParseEnum<ErrorCategory>(category).value_or(ErrorCategory::Unknown);
    }
    std::string ToString() const;

    std::string category;
    int code = 0;
    std::string message;
};

struct VexloBackendException : std::runtime_error {
    using std::runtime_error::runtime_error;
    // Fills backendError and takes what() from ToString(). The inherited constructors leave
    // backendError empty, so a handler has to test it before reading it.
    explicit VexloBackendException(const Error& error)
        : std::runtime_error(error.ToString()), backendError(error) {}

    std::optional<Error> backendError;
};

}  // namespace gorath
