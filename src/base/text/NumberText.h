#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorath {

/// A number as text that does not depend on the locale. Halves round away from zero.
///
/// | pattern              | gives                                                        |
/// |----------------------|--------------------------------------------------------------|
/// | none, "G"            | 1512.5: up to 7 digits of a float, 15 of a double            |
/// | "R"                  | the fewest digits that read back as the same value           |
/// | "F2", "N0", "P1"     | 1234.50; 1,235; 12.5 %                                       |
/// | "D3", "X2", "x2"     | 007; 0A; 0a (integers only)                                  |
/// | "00", "#,0.0#"       | '0' is a digit, '#' a digit if needed, ',' groups thousands  |
/// | "+00;-00"            | sections for positive, negative and, optionally, zero values |
std::string NumberText(std::int64_t value, std::string_view pattern = {});
std::string NumberText(std::uint64_t value, std::string_view pattern = {});
std::string NumberText(float value, std::string_view pattern = {});
std::string NumberText(double value, std::string_view pattern = {});

}  // namespace gorath
