/*
 * Reads written nodes as numbers, vectors, points and paints. A `Value` pairs a node with the
 * scope in which its names are looked up, and works nothing out until it is asked. `Resolved`
 * follows a name to its definition and goes on in that definition's scope, while `Scope::Find`
 * searches from the inner scope outward.
 */
#include "bake/model/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "bake/model/Formula.h"

namespace gorath::bake {
namespace {

constexpr int maxLookups = 100;

/// Shade leans toward violet and light toward cream, as a painter would mix them.
Paint Brightened(Paint paint, float brightness) {
    const vec3 colour = paint;
    // The two branches meet at 1, where the colour is unchanged, and lightening is complete at 2.
    // At 0.5 red, green and blue are multiplied by about 0.52, 0.47 and 0.57.
    if (brightness > 1)
        return {glm::mix(colour, vec3(1, 0.98f, 0.9f), std::min(brightness - 1, 1.0f)), paint.w};
    return {colour * glm::pow(vec3(std::max(brightness, 0.0f)), vec3(0.95f, 1.1f, 0.8f)), paint.w};
}

std::optional<Paint> ParseHex(std::string_view text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The digits have to reach the end of the text, so "#ff80zz" is refused. "#ff8000" gives 1,
    // about 0.5, 0 and a fourth component of 0.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return Paint(rgb >> 16, rgb >> 8 & 255, rgb & 255, 0) / 255.0f;
}

}  // namespace

std::optional<Value> Value::Lookup(const std::string& name) const {
    const Value* found = scope->Find(name);
    if (!found) return std::nullopt;
    if (lookups > maxLookups) Fail('"' + name + "\" is defined by itself");
    Value value = *found;
    // The count travels with the value, so `a: b` beside `b: a` passes the limit and fails instead
    // of recursing without end.
    value.lookups = lookups + 1;
    return value;
}

Value Value::Resolved() const {
    // Text that names nothing is handed back as it is, since it may still be a formula or a
    // colour.
    const std::optional<Value> named = written->IsText() ? Lookup(written->text) : std::nullopt;
    return named ? named->Resolved() : *this;
}

Value Value::Part(const Node& part) const {
    // The part takes the scope of the resolved whole, so names inside a definition are looked up
    // where it was written and not where it is used.
    Value value = Resolved();
    value.written = &part;
    return value;
}

Value Value::operator[](std::string_view key) const {
    return Part(node()[key]);
}

Value Value::At(std::string_view key) const {
    return Part(node().At(key));
}

std::vector<Value> Value::Items() const {
    // A lone value acts as a list of one, and an unset value gives an empty list.
    if (IsSet() && !node().IsList()) return {*this};
    std::vector<Value> items;
    for (const Node& item : node().items) items.push_back(Part(item));
    return items;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    std::vector<std::pair<std::string, Value>> members;
    for (const auto& [key, member] : node().AsMap()) members.emplace_back(key, Part(member));
    return members;
}

float Value::Number() const {
    const Value value = Resolved();
    const Node& node = *value.written;
    if (node.kind == Node::Kind::Bool) return node.AsBool() ? 1 : 0;
    const float number = node.IsText() ? EvaluateFormula(node.text, value) : node.AsFloat();
    if (!std::isfinite(number)) Fail("does not come to a finite number");
    return number;
}

int Value::Count(int least, int most) const {
    // The range is checked before the cast, as casting a number that does not fit an int is
    // undefined. 2.6 counts as 3.
    const double count = std::round(Number());
    if (count < least || count > most) Fail(fmt::format("must be from {} to {}", least, most));
    return static_cast<int>(count);
}

std::vector<float> Value::Numbers() const {
    std::vector<float> numbers;
    for (const Value& item : Items()) numbers.push_back(item.Number());
    if (numbers.empty()) Fail("expected a number or a list of them");
    return numbers;
}

vec3 Value::Vector() const {
    const std::vector<float> numbers = Numbers();
    if (numbers.size() > 3) Fail("expected at most three numbers");
    // 2 becomes (2, 2, 2), while [1, 2] becomes (1, 2, 0).
    if (numbers.size() == 1) return vec3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

std::vector<vec3> Value::Points(std::size_t least) const {
    std::vector<vec3> points;
    // Each item is a point of its own, so the flat list [0, 1] is read as (0, 0, 0) and (1, 1, 1).
    for (const Value& item : Items()) points.push_back(item.Vector());
    if (points.size() < least) Fail(fmt::format("expected at least {} points", least));
    return points;
}

std::vector<Paint> Value::Paints() const {
    const Value value = Resolved();
    std::vector<Paint> paints;
    if (!value.written->items.empty()) {
        for (const Value& item : Items())
            std::ranges::copy(item.Paints(), std::back_inserter(paints));
        return paints;
    }
    const std::string& text = value.Text();
    const std::size_t star = text.find('*');
    // In "#ff8000 * 0.5" the base ends at the space, and all that follows the first star is the
    // formula for the brightness.
    const std::string base = text.substr(0, text.find_first_of(" *"));
    if (const auto hex = ParseHex(base)) {
        paints = {*hex};
    } else if (base == "side") {
        paints = {Paint(1)};
    } else if (const auto named = value.Lookup(base)) {
        paints = named->Paints();
    } else {
        value.Fail("no colour \"" + base + '"');
    }
    if (star != std::string::npos) {
        const float brightness = EvaluateFormula(text.substr(star + 1), value);
        for (Paint& paint : paints) paint = Brightened(paint, brightness);
    }
    return paints;
}

void Scope::Bind(const std::string& name, float number) {
    // A `Value` only points at its node, so the scope has to keep the number itself.
    Bind(name, Value(numbers.emplace_back(number), *this));
}

void Scope::BindAll(const Node& let) {
    // Nothing is evaluated here, so the names may refer to each other in any order.
    for (const auto& [name, node] : let.AsMap()) Bind(name, Value(node, *this));
}

const Value* Scope::Find(const std::string& name) const {
    const auto found = names.find(name);
    // An inner name hides an outer one, but an outer definition that uses the name still finds the
    // outer one, as it keeps its own scope.
    if (found != names.end()) return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

}  // namespace gorath::bake
