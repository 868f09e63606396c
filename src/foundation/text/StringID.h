#pragma once

/// The localisation keys, each a constant that holds its own name:
/// Strings::Get(StringID::POPUP_OK).
namespace gorath::StringID {

inline constexpr const char* NONE = "";

#define KEY(name) inline constexpr const char* name = #name;
#include "foundation/text/StringID.inc"
#undef KEY

/// Every key but NONE.
inline constexpr const char* entries[] = {
#define KEY(name) name,
#include "foundation/text/StringID.inc"
#undef KEY
};

}  // namespace gorath::StringID
