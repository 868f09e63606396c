#pragma once

#include "base/Bytes.h"

/// Message digests. `Hex::Lower(Hash::Sha1(AsBytes(text)))` gives the usual text.
namespace gorath::Hash {

Bytes Md5(ByteView bytes);
Bytes Sha1(ByteView bytes);
Bytes Sha256(ByteView bytes);

}  // namespace gorath::Hash
