#pragma once

#include <string_view>

namespace gorath::bake {

class Value;

/// Works out `+ - * / %` and brackets over numbers, the names that `context` sees (`name.y` is part
/// of a vector), and sin, cos (in degrees), abs, sqrt, floor and rand.
float EvaluateFormula(std::string_view formula, const Value& context);

}  // namespace gorath::bake
