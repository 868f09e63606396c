#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "base/json/Json.h"

namespace gorath {

/// Reads one JSON document that arrives in pieces, such as the output of a decompressor, so that
/// its text never has to be held whole. A piece may end anywhere, even inside a character.
class JsonStream {
public:
    explicit JsonStream(int depthLimit = Json::defaultDepthLimit);
    ~JsonStream();
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    /// Throws `JsonError` as soon as the text so far can begin no document.
    void Write(std::string_view piece);
    /// The document; throws `JsonError` when the text stops short of a whole one.
    Json Finish();

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
    /// Bytes taken so far after the mark, for the position in error messages.
    std::size_t taken = 0;
    /// A byte-order mark is skipped at the start, which may come split over pieces.
    std::size_t markChecked = 0;
};

}  // namespace gorath
