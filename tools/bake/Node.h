#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorath::bake {

/// A YAML value with its aliases and merges resolved. It remembers where it was written, so that
/// every complaint about it names the file, the line and the field.
class Node {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    using Member = std::pair<std::string, Node>;

    /// Quoted scalars are always text; members keep the order in which they were written.
    static Node ParseYaml(const std::string& text, const std::string& fileName);

    // Values made by the baker itself, to be written as JSON.
    Node() = default;
    Node(bool value);
    Node(int value);
    Node(float value);
    Node(std::string value);
    Node(const char* value) : Node(std::string(value)) {}
    static Node List(std::vector<Node> items = {});
    static Node Map(std::vector<Member> members = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails on a value of another kind. Null counts as an empty list or map.
    bool AsBool() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Member>& AsMap() const;

    /// Null when this is no map or has no such member.
    const Node* Find(std::string_view key) const;
    /// A member that must be there.
    const Node& At(std::string_view key) const;
    /// A member that may be absent, and is then a null value.
    const Node& operator[](std::string_view key) const;
    /// Replaces the member in its place, or appends it.
    Node& Set(const std::string& key, Node value);

    /// Fails on the first member whose key is not among the blank-separated `keys`.
    void AllowOnly(std::string_view keys) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string ToJson() const;

    Kind kind = Kind::Null;
    std::string text;  ///< A scalar as written.
    std::vector<Node> items;
    std::vector<Member> members;
    std::string origin;  ///< "file:line: path.to.field"
};

}  // namespace gorath::bake
