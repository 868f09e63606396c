#pragma once

#include <string>

#include "base/reflect/Fields.h"

namespace gorath {

/// A plain record for the developers' serializer test, one record of its round trip.
struct DataClass {
    bool operator==(const DataClass&) const = default;

    static void Describe(Fields<DataClass>& fields) {
        fields.Add("id", &DataClass::id);
        fields.Add("speed", &DataClass::speed);
        fields.Add("name", &DataClass::name);
    }

    int id = 0;
    float speed = 0;
    std::string name;
};

}  // namespace gorath
