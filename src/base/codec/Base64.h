#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/FormatError.h"

/// Standard Base64 with padding (RFC 4648).
namespace gorath::Base64 {

std::string Encode(ByteView bytes);
/// Skips white space; throws `FormatError` for anything else that does not belong.
Bytes Decode(std::string_view text);

}  // namespace gorath::Base64
