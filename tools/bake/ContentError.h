#pragma once

#include <stdexcept>

namespace gorath::bake {

/// A fault in a source file. The message already names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gorath::bake
