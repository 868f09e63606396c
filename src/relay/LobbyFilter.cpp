#include "relay/LobbyFilter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath::relay {
namespace {

constexpr std::size_t mostComparisons = 16;

struct Operator {
    std::string_view sign;
    bool (*holds)(double, double);
};

constexpr Operator operators[] = {
    {"=", [](double a, double b) { return a == b; }},
    {"!=", [](double a, double b) { return a != b; }},
    {"<", [](double a, double b) { return a < b; }},
    {"<=", [](double a, double b) { return a <= b; }},
    {">", [](double a, double b) { return a > b; }},
    {">=", [](double a, double b) { return a >= b; }},
};

bool IsName(std::string_view word) {
    return std::isalpha(static_cast<unsigned char>(word.front())) &&
           std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::optional<double> NumberOf(const RoomValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(held);
            return std::nullopt;
        },
        value);
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    LobbyFilter filter;
    if (Str::IsBlank(text)) return filter;
    for (const std::string& clause : Str::Split(text, " AND ")) {
        const std::vector<std::string> words = Str::SplitNonEmpty(clause, " ");
        if (words.size() != 3 || filter.comparisons.size() == mostComparisons) return std::nullopt;

        const Operator* comparer = std::ranges::find(operators, words[1], &Operator::sign);
        const std::optional<double> number = TryParse<double>(words[2]);
        if (!IsName(words[0]) || comparer == std::end(operators)) return std::nullopt;
        if (!number || !std::isfinite(*number)) return std::nullopt;
        filter.comparisons.push_back({words[0], comparer->holds, *number});
    }
    return filter;
}

bool LobbyFilter::Passes(const std::vector<RoomProperty>& properties) const {
    return std::ranges::all_of(comparisons, [&](const Comparison& comparison) {
        const auto property = std::ranges::find(properties, comparison.key, &RoomProperty::key);
        const auto value = property == properties.end() ? std::nullopt : NumberOf(property->value);
        return value && comparison.holds(*value, comparison.number);
    });
}

}  // namespace gorath::relay
