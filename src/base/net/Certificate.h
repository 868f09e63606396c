#pragma once

#include <memory>

#include "base/Bytes.h"

struct x509_st;

namespace gorath {

/// An X.509 certificate. Copies share it.
class Certificate {
public:
    /// Reads PEM or DER; throws `FormatError`.
    explicit Certificate(ByteView encoded);

private:
    friend class TlsStream;

    std::shared_ptr<x509_st> native;
};

}  // namespace gorath
