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

// The settings popup tells the player when no browser could open one of its pages, instead of
// leaving a tap that seems to do nothing. These two keys serve that message; they are kept out of
// `entries`, which holds the fixed list of keys.
inline constexpr const char* LINK_NOT_OPENED_MESSAGE = "LINK_NOT_OPENED_MESSAGE";
inline constexpr const char* LINK_NOT_OPENED_TITLE = "LINK_NOT_OPENED_TITLE";

}  // namespace gorath::StringID
