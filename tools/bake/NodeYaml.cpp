/*
 * Parses YAML text into the baker's own tree. Convert descends through the parsed nodes, giving
 * each value an origin and settling its kind, its merges and its repeated keys on the way. Aliases
 * are simply followed, so shared content is copied to each place that uses it, and the depth limit
 * ends a cycle. Syntax errors are rethrown as content errors with file and line.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "bake/ContentError.h"
#include "bake/Node.h"

namespace gorath::bake {
namespace {

/// Deeper than any real file; reached only by an alias that contains itself.
constexpr int maxDepth = 128;

/// Decimal numbers only. A leading zero makes text, so that an id such as 007 survives.
bool IsNumber(std::string_view text) {
    // Drops one leading character if it is in `set`, and tells whether it did.
    const auto skipAny = [&](std::string_view set) {
        const bool found = !text.empty() && set.find(text.front()) != std::string_view::npos;
        if (found) text.remove_prefix(1);
        return found;
    };
    const auto skipDigits = [&] {
        int count = 0;
        while (skipAny("0123456789")) ++count;
        return count;
    };
    skipAny("+-");
    const bool startsWithZero = text.starts_with('0');
    const int whole = skipDigits();
    // "007" has three whole digits and stays text, while "0" and "0.5" have one and pass.
    if (startsWithZero && whole > 1) return false;
    const bool hasPoint = skipAny(".");
    const int fraction = skipDigits();
    // Turns away a lone sign or point, and empty text.
    if (whole + fraction == 0) return false;
    // After a point, an exponent needs a fraction digit: "1.5e3" is a number but "1.e3" is text.
    // Without this, AppendNumber would pass on "1.e3", which JSON does not allow.
    if ((!hasPoint || fraction > 0) && skipAny("eE")) {
        skipAny("+-");
        if (skipDigits() == 0) return false;
    }
    return text.empty();
}

Node ConvertScalar(const YAML::Node& yaml) {
    Node node(yaml.Scalar());
    // yaml-cpp tags plain scalars "?" and quoted ones "!". A scalar with an explicit tag therefore
    // stays text too.
    const bool isPlain = yaml.Tag() == "?";
    if (isPlain && (node.text == "true" || node.text == "false")) node.kind = Node::Kind::Bool;
    if (isPlain && IsNumber(node.text)) node.kind = Node::Kind::Number;
    return node;
}

/// Written members win over merged ones, and an earlier merge over a later one.
void Merge(Node& map, const Node& source) {
    // A list under "<<" merges its items in turn, and the test for existing members lets the first
    // one win.
    if (source.IsList()) {
        for (const Node& item : source.items) Merge(map, item);
        return;
    }
    for (const auto& [key, value] : source.AsMap()) {
        if (!map.Find(key)) map.Set(key, value);
    }
}

Node Convert(const YAML::Node& yaml, const std::string& file, const std::string& path, int depth) {
    Node node = yaml.IsScalar() ? ConvertScalar(yaml) : Node();
    // yaml-cpp counts lines from zero. The result looks like "hud.yaml:3: cards[2].name", or just
    // "hud.yaml:1" for the root.
    node.origin =
        fmt::format("{}:{}{}{}", file, yaml.Mark().line + 1, path.empty() ? "" : ": ", path);
    if (depth > maxDepth) throw ContentError(file + ": an alias contains itself");

    if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : yaml) {
            const std::string itemPath = fmt::format("{}[{}]", path, node.items.size());
            node.items.push_back(Convert(item, file, itemPath, depth + 1));
        }
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        // Holds written keys only, so that a key already merged in can be overridden while one
        // written twice is an error.
        std::set<std::string> written;
        for (const auto& entry : yaml) {
            if (!entry.first.IsScalar()) node.Fail("a key must be a plain word or quoted text");
            const std::string& key = entry.first.Scalar();
            Node value =
                Convert(entry.second, file, path.empty() ? key : path + '.' + key, depth + 1);
            if (key == "<<") {
                Merge(node, value);
            } else if (written.insert(key).second) {
                // Replaces a merged member in its place, so the merged order is kept.
                node.Set(key, std::move(value));
            } else {
                value.Fail("written twice");
            }
        }
    }
    return node;
}

}  // namespace

Node Node::ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), fileName, "", 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

}  // namespace gorath::bake
