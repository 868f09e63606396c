#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/reflect/Contexts.h"

namespace gorath {

class TypeInfo;

/// How to read, write and copy one C++ type through untyped pointers.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value, const WriteContext& context);
    void (*copy)(const void* from, void* to, const CopyContext& context);
    /// The type's field table; a null function when it has none.
    const TypeInfo& (*record)();
};

/// A pointer to a member of any class, which only the function stored beside it casts back.
struct AnyClass {};
using AnyField = char AnyClass::*;
using AnyMethod = void (AnyClass::*)();

/// One entry of a field table.
struct FieldInfo {
    /// Marks a text field as naming something of that kind, such as "text" for a key of the
    /// localisation table, so that the content check can look it up.
    FieldInfo& Names(std::string_view kind) {
        namedKind = kind;
        return *this;
    }

    void* In(void* record) const { return locate(record, member); }

    std::string_view name;
    const ValueType* type;
    AnyField member;
    void* (*locate)(void* record, AnyField member);
    std::string_view namedKind;
};

/// A method that content can call by name.
struct OperationInfo {
    std::string_view name;
    AnyMethod method;
    void (*call)(void* record, AnyMethod method, const Json& argument);
};

/// A field of one particular record.
struct BoundField {
    explicit operator bool() const { return address != nullptr; }

    /// The field as a `T`; null when it is of another type.
    template <class T>
    T* As() const {
        return address && info->type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    const FieldInfo* info = nullptr;
    void* address = nullptr;
};

/// A class as its field table describes it. Every `record` points at an object of exactly this
/// class, or at this class's part of a derived object.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& id);

    bool IsA(const TypeInfo& other) const;
    /// `record` as an object of `target`; null when that is neither this class nor a base of it.
    void* Upcast(void* record, const TypeInfo& target) const;

    /// Finds an own or inherited field; a dotted path goes on into records held by value.
    BoundField FindField(void* record, std::string_view path) const;
    bool HasOperation(std::string_view operation) const;
    /// Calls an own or inherited operation; false when there is none of that name.
    bool Call(void* record, std::string_view operation, const Json& argument) const;

    /// Reads the members that `json` has and leaves the other fields as they are.
    void Read(void* record, const Json& json, ReadContext& context) const;
    Json Write(const void* record, const WriteContext& context) const;
    void Copy(const void* from, void* to, const CopyContext& context) const;

    const std::type_info& id;
    /// The class's name below namespace gorath, unless its table gives another.
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Null for a class that cannot be made without arguments.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Null for a class that is not `Tracked`.
    Tracked* (*asTracked)(void* record) = nullptr;

private:
    template <class T>
    friend class Fields;

    BoundField FindMember(void* record, std::string_view key) const;
    void ReadMember(void* record, std::string_view key, const Json& value,
                    ReadContext& context) const;
    void WriteFields(void* record, const WriteContext& context, Json& object) const;

    void* (*toBase)(void* record) = nullptr;
    /// How many own fields are written before the inherited ones.
    std::size_t basePosition = 0;
};

/// The readable name of a C++ type, without namespace gorath.
std::string TypeName(const std::type_info& type);

/// The closed table of the classes that data may name. Filled by `GORATH_REGISTER` before `main`.
namespace TypeRegistry {

bool Add(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& id);
std::vector<const TypeInfo*> All();

/// The class that the "$type" of `json` names, which must be `declared` or derived from it;
/// `declared` itself when type names are off or none is given.
const TypeInfo& Choose(const TypeInfo& declared, const Json& json, const ReadContext& context);

}  // namespace TypeRegistry

}  // namespace gorath
