#pragma once

#include <string>
#include <string_view>

#include "base/reflect/Codec.h"
#include "engine/scene/GameObject.h"

namespace gorath {

/// Calls an operation on each component of `object` whose field table has it; false when none has.
bool SendOperation(GameObject& object, std::string_view operation, const Json& argument = {});

/// A call that content has bound by name, as a button's click is. Written as `Close`, for the
/// nearest object upward that has this operation, or as `{call: Pick, target: Hand, with: 2}`.
struct OperationCall {
    /// Does nothing when unbound or once the target is gone.
    void operator()() const;
    explicit operator bool() const { return target; }

    Ref<GameObject> target;
    std::string operation;
    Json argument;
};

template <>
struct Codec<OperationCall> {
    static void Read(OperationCall& call, const Json& json, ReadContext& context);
    static Json Write(const OperationCall& call, const WriteContext& context);
    static void Copy(const OperationCall& from, OperationCall& to, const CopyContext& context);
};

}  // namespace gorath
