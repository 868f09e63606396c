#pragma once

#include "base/reflect/Fields.h"

#include <string>

namespace gorath::dto::Player {

/// The identity that a computer opponent wears.
struct FakePlayerResponse {
    static void Describe(Fields<FakePlayerResponse>& fields);

    std::string Name;
    std::string Country;
    int Rating = 0;
};

}  // namespace gorath::dto::Player
