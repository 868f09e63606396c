#pragma once

#include <stdexcept>

namespace gorath {

/// Text or bytes that are not in the form that a parser or decoder expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace gorath
