#pragma once

#include <string>

namespace gorath {

/// A store product with a level, kept beside the purchase records. Nothing makes one yet.
struct IAPParameters {
    std::string productID;
    int Level = 0;
};

}  // namespace gorath
