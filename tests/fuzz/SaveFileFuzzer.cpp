// Any bytes are refused, or are exactly a sealed record; and any record survives sealing.

#include <algorithm>
#include <cstdlib>

#include "base/FormatError.h"
#include "foundation/storage/SaveFile.h"

// Checks both directions with one fixed secret: what unseals must seal again to the same bytes,
// and what is sealed must unseal to the same record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gorath;
    const ByteView input(data, size);
    try {
        if (const std::optional<Bytes> record = SaveFile::Unseal(input, "secret")) {
            const Bytes file = SaveFile::Seal(*record, "secret");
            // Just the beginning is compared, so bytes after the sealed record are allowed, but a
            // longer file than the input is not.
            if (file.size() > size || !std::ranges::equal(file, input.first(file.size())))
                std::abort();
        }
    } catch (const FormatError&) {
    }
    // Here the input is the record itself, whatever it holds, and none may be refused, not even an
    // empty one.
    const std::optional<Bytes> again = SaveFile::Unseal(SaveFile::Seal(input, "secret"), "secret");
    if (!again || !std::ranges::equal(*again, input)) std::abort();
    return 0;
}
