#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bake/Node.h"
#include "bake/model/Geometry.h"

namespace gorath::bake {

class Scope;

/// sRGB in 0..1, and in w how much the side's colour tints it.
using Paint = vec4;

/// Something written in a model, with the names that it can see. A name stands for what it was
/// given, and wherever a number is wanted a formula will do.
class Value {
public:
    Value(const Node& node, const Scope& scope) : written(&node), scope(&scope) {}

    /// What is written, with names followed to the end.
    const Node& node() const { return *Resolved().written; }
    bool IsSet() const { return !node().IsNull(); }
    [[noreturn]] void Fail(const std::string& problem) const { written->Fail(problem); }

    /// Not set when there is no such member.
    Value operator[](std::string_view key) const;
    Value At(std::string_view key) const;
    /// The items of a list; anything else that is set counts as a list of one.
    std::vector<Value> Items() const;
    std::vector<std::pair<std::string, Value>> Members() const;

    float Number() const;
    float Number(float fallback) const { return IsSet() ? Number() : fallback; }
    int Count(int least, int most) const;
    bool Flag() const { return Number(0) > 0; }
    std::vector<float> Numbers() const;
    /// One number fills all three places; of two, the third is zero.
    vec3 Vector() const;
    vec3 Vector(vec3 fallback) const { return IsSet() ? Vector() : fallback; }
    std::vector<vec3> Points(std::size_t least) const;
    /// "#RRGGBB", `side`, a name, any of these times a brightness, or a list of them.
    std::vector<Paint> Paints() const;
    const std::string& Text() const { return node().AsText(); }

    /// What `name` means here, if anything.
    std::optional<Value> Lookup(const std::string& name) const;

private:
    Value Resolved() const;
    Value Part(const Node& part) const;

    const Node* written;
    const Scope* scope;
    int lookups = 0;  ///< How many names led here; a name defined by itself never ends.
};

/// Names and what they stand for. It must outlive the values that see it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void Bind(const std::string& name, Value value) { names.insert_or_assign(name, value); }
    void Bind(const std::string& name, float number);
    /// Binds each member of a `let` map. They can use each other.
    void BindAll(const Node& let);
    const Value* Find(const std::string& name) const;

private:
    const Scope* outer;
    std::map<std::string, Value> names;
    std::list<Node> numbers;
};

}  // namespace gorath::bake
