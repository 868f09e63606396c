/*
 * Keeps the registered classes in two indexes, by name and by C++ type, and lets data pick among
 * them through "$type". Both indexes borrow their entries, so a registered `TypeInfo` must stay
 * alive, in place and under the same name.
 */
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "base/json/Json.h"
#include "base/reflect/TypeInfo.h"

namespace gorath::TypeRegistry {
namespace {

struct Tables {
    std::map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// Built on first use, since registrations in different source files run before `main` in no fixed
// order.
Tables& tables() {
    static Tables instance;
    return instance;
}

}  // namespace

bool Add(const TypeInfo& type) {
    // `emplace` keeps an existing entry, so adding the same object again passes, while another
    // object under a taken name throws.
    if (tables().byName.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("Two classes are registered as " + type.name);
    }
    tables().byId.emplace(type.id, &type);
    return true;
}

const TypeInfo* Find(std::string_view name) {
    const auto found = tables().byName.find(name);
    return found == tables().byName.end() ? nullptr : found->second;
}

const TypeInfo* Find(const std::type_info& id) {
    const auto found = tables().byId.find(id);
    return found == tables().byId.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : tables().byName) types.push_back(type);
    return types;
}

const TypeInfo& Choose(const TypeInfo& declared, const Json& json, const ReadContext& context) {
    const Json* named = context.typeNames ? json.Find("$type") : nullptr;
    // A class named as declared is returned without a lookup, so it need not be registered.
    if (!named || named->AsText() == declared.name) return declared;
    const TypeInfo* type = Find(named->AsText());
    if (!type) throw JsonError("unknown type \"" + named->AsText() + "\"");
    if (!type->IsA(declared)) throw JsonError(type->name + " is no " + declared.name);
    return *type;
}

}  // namespace gorath::TypeRegistry
