#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "base/math/Vector4.h"
#include "engine/render/ShaderProperty.h"

namespace gorath {

class Json;

/// Numbers, vectors and colours by property, each held as four floats.
class ShaderValues {
public:
    /// Reads a number, a list of up to four, or a colour's text.
    static Vector4 Parse(const Json& json);

    const Vector4* Find(ShaderProperty property) const;
    void Set(ShaderProperty property, Vector4 value);
    std::size_t Hash() const;

    bool operator==(const ShaderValues&) const = default;

private:
    /// In order of property, so that equal sets compare equal.
    std::vector<std::pair<ShaderProperty, Vector4>> entries;
};

}  // namespace gorath
