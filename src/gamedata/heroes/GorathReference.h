#pragma once

#include "base/reflect/Fields.h"

namespace gorath {

struct GorathData;

/// Names a hero by id.
struct GorathReference {
    static void Describe(Fields<GorathReference>& fields);

    GorathReference() = default;
    explicit GorathReference(int id) : gorathID(id) {}

    int gorathID = 0;
    /// The record of that id, for whoever has looked it up; never part of a document.
    const GorathData* gorathData = nullptr;
};

}  // namespace gorath
