/*
 * Feeds text piece by piece to Boost.JSON's stream parser, then turns the finished value into a
 * `Json`. `Write` strips a leading byte-order mark and passes the rest on, counting bytes for
 * error positions. `Finish` comes last: it hands over bytes still held back, closes the document
 * and converts it.
 */
#include "base/json/JsonStream.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse_options.hpp>
#include <boost/json/stream_parser.hpp>
#include <string>
#include <utility>

namespace gorath {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

Json Convert(const boost::json::value& value) {
    using boost::json::kind;
    switch (value.kind()) {
        case kind::null: return {};
        case kind::bool_: return value.get_bool();
        case kind::int64: return value.get_int64();
        case kind::uint64: return value.get_uint64();
        case kind::double_: return value.get_double();
        case kind::string: return std::string_view(value.get_string());
        case kind::array: {
            Json::Array elements;
            elements.reserve(value.get_array().size());
            for (const auto& element : value.get_array()) elements.push_back(Convert(element));
            return elements;
        }
        case kind::object: {
            Json::Object members;
            members.reserve(value.get_object().size());
            for (const auto& member : value.get_object()) {
                members.push_back({std::string(member.key()), Convert(member.value())});
            }
            return members;
        }
    }
    return {};
}

boost::json::parse_options OptionsFor(int depthLimit) {
    boost::json::parse_options options;
    options.max_depth = static_cast<std::size_t>(depthLimit);
    return options;
}

}  // namespace

struct JsonStream::Parser {
    // The reset makes the parser build its value in `memory`, which is released as a whole when
    // the `Parser` goes.
    explicit Parser(int depthLimit) : parser({}, OptionsFor(depthLimit)) { parser.reset(&memory); }

    // The memory holds what the parser builds, so it goes first and is freed last.
    boost::json::monotonic_resource memory;
    boost::json::stream_parser parser;
};

JsonStream::JsonStream(int depthLimit) : parser(std::make_unique<Parser>(depthLimit)) {}

JsonStream::~JsonStream() = default;

void JsonStream::Write(std::string_view piece) {
    // Held back are only the bytes of a mark that may still be coming.
    while (markChecked < byteOrderMark.size() && !piece.empty()) {
        if (piece.front() != byteOrderMark[markChecked]) {
            const std::string_view begun = byteOrderMark.substr(0, markChecked);
            // Set before the nested `Write`, so that the held bytes go straight to the parser
            // instead of being checked again. After EF BB and then `x`, the parser gets EF BB
            // first and `x` second.
            markChecked = byteOrderMark.size();
            if (!begun.empty()) Write(begun);
            break;
        }
        piece.remove_prefix(1);
        ++markChecked;
    }
    if (piece.empty()) return;

    boost::json::error_code error;
    const std::size_t written = parser->parser.write(piece.data(), piece.size(), error);
    // `taken` counts earlier pieces and `written` the bytes used of this one, so the position
    // refers to the whole text after the mark.
    if (error) throw JsonError(error.message() + " at byte " + std::to_string(taken + written));
    taken += written;
}

Json JsonStream::Finish() {
    if (markChecked < byteOrderMark.size()) {
        // Text that ends inside a mark still reaches the parser. The exchange ends the checking
        // before `Write` runs, or the bytes would be held back again.
        Write(byteOrderMark.substr(0, std::exchange(markChecked, byteOrderMark.size())));
    }
    boost::json::error_code error;
    parser->parser.finish(error);
    if (error) throw JsonError(error.message() + " at byte " + std::to_string(taken));
    return Convert(parser->parser.release());
}

}  // namespace gorath
