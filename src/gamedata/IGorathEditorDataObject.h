#pragma once

#include <string>

namespace gorath {

/// A design record that tools list by id and name.
struct IGorathEditorDataObject {
    virtual ~IGorathEditorDataObject() = default;

    virtual int gorathEditorDataID() const = 0;
    virtual std::string gorathEditorDataName() const = 0;
};

}  // namespace gorath
