#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

namespace gorath {

class Json;
class JsonError;
class Tracked;
struct FieldInfo;

/// What a `Ref` field can point at.
struct ReferenceKind {
    const std::type_info& type;
    bool (*accepts)(Tracked& candidate);
};

/// The options of one read. Content loading extends it with what only a scene can answer.
struct ReadContext {
    virtual ~ReadContext() = default;

    /// Finds the object that a `Ref` field names, or raises `JsonError`.
    virtual Tracked* Resolve(const Json& name, const ReferenceKind& kind);
    /// Hears of each field that names something outside the document; see `FieldInfo::Names`.
    virtual void NoteName(const FieldInfo& /*field*/, const Json& /*value*/) {}

    /// Whether "$type" chooses the class of a record held by pointer.
    bool typeNames = false;
    /// Whether an unknown key is an error instead of being skipped.
    bool isStrict = false;
    /// Whether every date becomes UTC, and one without a zone counts as UTC.
    bool universalDates = false;
    /// Called when a member cannot be read; on true the member is skipped and the read goes on.
    std::function<bool(const JsonError&)> onMemberError;
};

/// The options of one write.
struct WriteContext {
    /// Whether every record opens with "$type".
    bool typeNames = false;
    /// Whether members that are null are written.
    bool nullMembers = false;
    /// Whether dates are converted to UTC and written with all seven decimals.
    bool universalDates = false;
};

/// Says what becomes of references in a deep copy.
struct CopyContext {
    virtual ~CopyContext() = default;

    /// The copy of `original` when it is among what is copied, else `original` itself.
    virtual Tracked* Remap(Tracked* original) const { return original; }
};

}  // namespace gorath
