/*
 * Holds the value tree that bakes read from YAML or build themselves, and turns it into JSON.
 * Scalars stay as text beside their kind, so a number is written with the digits it was read with.
 * The checked accessors and lookups report a wrong shape through Fail, which puts the value's
 * origin before the problem. ToJson walks the tree recursively and emits no whitespace between
 * values.
 */
#include "bake/Node.h"

#include <fmt/format.h>

#include <cstdlib>

#include "bake/ContentError.h"

namespace gorath::bake {
namespace {

void AppendString(std::string& json, std::string_view text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += {'\\', c};
        } else if (static_cast<unsigned char>(c) < 0x20) {
            json += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            json += c;
        }
    }
    json += '"';
}

/// YAML allows "+1", ".5" and "1."; JSON does not.
void AppendNumber(std::string& json, std::string_view text) {
    // "-.5" becomes "-0.5" and "+1." becomes "1.0". The text must not be empty, since front and
    // back are read unchecked.
    if (text.front() == '-') json += '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (text.front() == '.') json += '0';
    json += text;
    if (text.back() == '.') json += '0';
}

void AppendJson(std::string& json, const Node& node) {
    const char* separator = "";
    switch (node.kind) {
        case Node::Kind::Null: json += "null"; break;
        case Node::Kind::Bool: json += node.text; break;
        case Node::Kind::Number: AppendNumber(json, node.text); break;
        case Node::Kind::Text: AppendString(json, node.text); break;
        case Node::Kind::List:
            json += '[';
            for (const Node& item : node.items) {
                // The first pass yields the empty string and leaves a comma for the later ones.
                json += std::exchange(separator, ",");
                AppendJson(json, item);
            }
            json += ']';
            break;
        case Node::Kind::Map:
            json += '{';
            for (const auto& [key, value] : node.members) {
                json += std::exchange(separator, ",");
                AppendString(json, key);
                json += ':';
                AppendJson(json, value);
            }
            json += '}';
            break;
    }
}

}  // namespace

Node::Node(bool value) : kind(Kind::Bool), text(value ? "true" : "false") {}
Node::Node(int value) : kind(Kind::Number), text(std::to_string(value)) {}
// Adding 0.0f turns negative zero into plain zero, so "-0" is not written.
Node::Node(float value) : kind(Kind::Number), text(fmt::format("{}", value + 0.0f)) {}
Node::Node(std::string value) : kind(Kind::Text), text(std::move(value)) {}

Node Node::List(std::vector<Node> items) {
    Node list;
    list.kind = Kind::List;
    list.items = std::move(items);
    return list;
}

Node Node::Map(std::vector<Member> members) {
    Node map;
    map.kind = Kind::Map;
    map.members = std::move(members);
    return map;
}

bool Node::AsBool() const {
    if (kind != Kind::Bool) Fail("expected true or false");
    return text == "true";
}

float Node::AsFloat() const {
    if (!IsNumber())
        Fail(IsText() ? "expected a number, not \"" + text + '"' : "expected a number");
    return std::strtof(text.c_str(), nullptr);
}

const std::string& Node::AsText() const {
    // Booleans and numbers pass as well and come back as written, so an unquoted 12 can serve as a
    // name.
    if (IsNull() || IsList() || IsMap()) Fail("expected text");
    return text;
}

const std::vector<Node>& Node::AsList() const {
    // A null node has no items, so returning them gives the empty list.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node::Member>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return members;
}

const Node* Node::Find(std::string_view key) const {
    // A node that is no map has no members, so the loop needs no test of the kind.
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

const Node& Node::operator[](std::string_view key) const {
    // One shared null outlives every caller, so the reference stays valid and lookups can be
    // chained through absent members.
    static const Node absent;
    const Node* member = Find(key);
    return member ? *member : absent;
}

Node& Node::Set(const std::string& key, Node value) {
    // A null node becomes a map with its first member. The returned reference holds only until
    // another member is appended.
    kind = Kind::Map;
    for (auto& [name, member] : members) {
        if (name == key) return member = std::move(value);
    }
    return members.emplace_back(key, std::move(value)).second;
}

void Node::AllowOnly(std::string_view keys) const {
    // Blanks on both sides make only whole words match: "rap" is not found in " wrap pose ".
    const std::string padded = fmt::format(" {} ", keys);
    for (const auto& [key, value] : AsMap()) {
        if (padded.find(' ' + key + ' ') == std::string::npos) {
            value.Fail(fmt::format("unknown field; expected one of: {}", keys));
        }
    }
}

void Node::Fail(const std::string& problem) const {
    throw ContentError(origin + ": " + problem);
}

std::string Node::ToJson() const {
    std::string json;
    AppendJson(json, *this);
    return json;
}

}  // namespace gorath::bake
