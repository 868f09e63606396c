#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

/// Bytes as two hexadecimal digits each.
namespace gorath::Hex {

std::string Lower(ByteView bytes);
std::string Upper(ByteView bytes);
std::optional<Bytes> TryDecode(std::string_view text);

}  // namespace gorath::Hex
