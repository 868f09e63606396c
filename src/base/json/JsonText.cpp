// Json to and from text.

#include <array>
#include <charconv>
#include <cmath>

#include "base/json/Json.h"
#include "base/json/JsonStream.h"
#include "base/text/Utf8.h"

namespace gorath {
namespace {

// Appends the text of a value tree to `out`, recursing through `Value`. `depth` counts the open
// brackets and matters only for indented output.
class Writer {
public:
    explicit Writer(JsonStyle style) : isIndented(style == JsonStyle::Indented) {}

    void Value(const Json& json) {
        switch (json.kind()) {
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer:
                out += json.isAboveSignedRange() ? std::to_string(json.AsUnsigned())
                                                 : std::to_string(json.AsInteger());
                break;
            case Json::Kind::Real: Real(json.AsNumber()); break;
            case Json::Kind::Text: Text(json.AsText()); break;
            case Json::Kind::Array: Sequence('[', json.AsArray(), ']'); break;
            case Json::Kind::Object: Sequence('{', json.AsObject(), '}'); break;
        }
    }

    std::string out;

private:
    void Value(const Json::Member& member) {
        Text(member.key);
        out += isIndented ? ": " : ":";
        Value(member.value);
    }

    // Serves arrays and objects alike: the overloads of `Value` pick the element or the member
    // form. An empty container gives `[]` or `{}` with no line break inside.
    template <class Items>
    void Sequence(char open, const Items& items, char close) {
        out += open;
        ++depth;
        for (const auto& item : items) {
            if (&item != &items.front()) out += ',';
            BreakLine();
            Value(item);
        }
        // The depth drops before the last break, so the closing bracket lines up with the line
        // that opened it.
        --depth;
        if (!items.empty()) BreakLine();
        out += close;
    }

    void BreakLine() {
        if (isIndented) out.append(1, '\n').append(2 * depth, ' ');
    }

    void Real(double value) {
        // JSON has no numbers for NaN and the infinities, so they are written as strings.
        if (std::isnan(value)) return Text("NaN");
        if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");
        // Zero and middling magnitudes are written out, the rest with an exponent: 0.5 gives
        // `0.5`, 1e15 gives `1e+15`. Without a precision, `to_chars` writes the shortest digits
        // that read back as the same double, and these fit the buffer.
        const bool isPlain = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
        const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
        std::array<char, 48> buffer{};
        const std::string_view digits(
            buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format).ptr);
        out += digits;
        // A whole number gets `.0` so that it reads back as a real: 3 becomes `3.0`.
        if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
    }

    void Text(std::string_view text) {
        // The two tables pair up by position: a newline is at index 4 here, and index 4 of
        // `letters` is `n`.
        constexpr std::string_view special = "\"\\\b\f\n\r\t";
        constexpr std::string_view letters = "\"\\bfnrt";
        constexpr std::string_view hex = "0123456789abcdef";
        out += '"';
        for (std::size_t at = 0; at < text.size();) {
            // Taken before `Next` moves `at` on; the loop has no step of its own.
            const char c = text[at];
            // Malformed bytes are replaced: a single one would make the whole text unreadable.
            const char32_t character = Utf8::Next(text, at);
            if (const auto index = special.find(c); index != std::string_view::npos) {
                out += {'\\', letters[index]};
            } else if (character < ' ') {
                // The character is below 32, so two hex digits are enough: 31 gives `001f` after
                // the `u`.
                out += {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            } else {
                Utf8::Append(out, character);
            }
        }
        out += '"';
    }

    bool isIndented;
    std::size_t depth = 0;
};

}  // namespace

Json Json::Parse(std::string_view text, int depthLimit) {
    JsonStream stream(depthLimit);
    stream.Write(text);
    return stream.Finish();
}

std::string Json::ToString(JsonStyle style) const {
    Writer writer(style);
    writer.Value(*this);
    return std::move(writer.out);
}

}  // namespace gorath
