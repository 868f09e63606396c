#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace gorath {

/// Text that is not JSON, or JSON that does not fit what it is read into. Says where: the path is
/// gathered while the error travels out of the nested values.
class JsonError : public std::exception {
public:
    explicit JsonError(std::string reason);

    void EnterMember(std::string_view key);
    void EnterElement(std::size_t index);

    /// As in `units[3].health`; empty at the top level.
    const std::string& path() const { return location; }
    const std::string& reason() const { return cause; }
    const char* what() const noexcept override { return message.c_str(); }

private:
    void Prepend(std::string step);

    std::string cause;
    std::string location;
    std::string message;
};

}  // namespace gorath
