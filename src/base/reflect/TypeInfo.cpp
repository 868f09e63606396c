/*
 * Reads, writes, copies and searches records through their field tables, with the record passed as
 * an untyped pointer. That pointer must address an object of exactly the class the table
 * describes, so each step to a base table also converts it with `toBase`. Lookups try a class's
 * own entries first, so these hide entries of the same name in a base.
 */
#include "base/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "base/json/Json.h"

namespace gorath {

Tracked* ReadContext::Resolve(const Json&, const ReferenceKind&) {
    throw JsonError("only a scene or a template can refer to objects");
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; on failure it gives null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"gorath::", "(anonymous namespace)::"}) {
        // Removes each occurrence, also inside template arguments: `gorath::Box<gorath::Lamp>`
        // becomes `Box<Lamp>`.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

TypeInfo::TypeInfo(const std::type_info& id) : id(id), name(TypeName(id)) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, which relies on `TypeOf` keeping a single table per class.
    return this == &other || (base && base->IsA(other));
}

void* TypeInfo::Upcast(void* record, const TypeInfo& target) const {
    if (this == &target) return record;
    // Null means that `target` is not among the bases.
    return base ? base->Upcast(toBase(record), target) : nullptr;
}

BoundField TypeInfo::FindMember(void* record, std::string_view key) const {
    const auto found = std::ranges::find(fields, key, &FieldInfo::name);
    if (found != fields.end()) return {&*found, found->In(record)};
    return base ? base->FindMember(toBase(record), key) : BoundField();
}

BoundField TypeInfo::FindField(void* record, std::string_view path) const {
    const auto dot = path.find('.');
    // For "glow.red" this finds "glow", and "red" is then looked up in the table of that field's
    // type. A path without a dot is taken whole.
    const BoundField field = FindMember(record, path.substr(0, dot));
    if (!field || dot == std::string_view::npos) return field;
    const auto inner = field.info->type->record;
    return inner ? inner().FindField(field.address, path.substr(dot + 1)) : BoundField();
}

bool TypeInfo::HasOperation(std::string_view operation) const {
    return std::ranges::count(operations, operation, &OperationInfo::name) > 0 ||
           (base && base->HasOperation(operation));
}

bool TypeInfo::Call(void* record, std::string_view operation, const Json& argument) const {
    const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
    if (found == operations.end()) return base && base->Call(toBase(record), operation, argument);
    found->call(record, found->method, argument);
    return true;
}

void TypeInfo::Read(void* record, const Json& json, ReadContext& context) const {
    for (const auto& [key, value] : json.AsObject()) {
        try {
            ReadMember(record, key, value, context);
        } catch (JsonError& error) {
            error.EnterMember(key);
            // The key is added first, so the handler sees where the error arose. The innermost
            // record is asked first; if its handler declines, the enclosing records are asked in
            // turn.
            if (!context.onMemberError || !context.onMemberError(error)) throw;
        }
    }
}

void TypeInfo::ReadMember(void* record, std::string_view key, const Json& value,
                          ReadContext& context) const {
    if (key == "$type") return;
    const BoundField field = FindMember(record, key);
    if (!field && context.isStrict) throw JsonError(name + " has no such field");
    // A null leaves the field as it is, even one that is optional or a pointer.
    if (!field || value.isNull()) return;
    field.info->type->read(field.address, value, context);
    if (!field.info->namedKind.empty()) context.NoteName(*field.info, value);
}

Json TypeInfo::Write(const void* record, const WriteContext& context) const {
    Json object = Json::Object();
    if (context.typeNames) object["$type"] = name;
    WriteFields(const_cast<void*>(record), context, object);
    return object;
}

void TypeInfo::WriteFields(void* record, const WriteContext& context, Json& object) const {
    // Runs one step past the last field, so that a base declared after the fields is still
    // written: with two fields and `basePosition` 2, that happens at `i` = 2.
    for (std::size_t i = 0; i <= fields.size(); ++i) {
        if (base && i == basePosition) base->WriteFields(toBase(record), context, object);
        if (i == fields.size()) break;
        Json value = fields[i].type->write(fields[i].In(record), context);
        if (!value.isNull() || context.nullMembers) object[fields[i].name] = std::move(value);
    }
}

void TypeInfo::Copy(const void* from, void* to, const CopyContext& context) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(source), toBase(to), context);
    // Where `Codec::Copy` has already assigned the whole object, this pass replaces the references
    // that the assignment carried over with remapped ones.
    for (const FieldInfo& field : fields) field.type->copy(field.In(source), field.In(to), context);
}

}  // namespace gorath
