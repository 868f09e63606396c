/*
 * Calls operations by name on an object's components and binds such calls from content. The target
 * is settled when the call is read, so a name that no suitable object has fails then and not when
 * the call is made.
 */
#include "engine/scene/OperationCall.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace gorath {
namespace {

bool Understands(const GameObject& object, std::string_view operation) {
    return std::ranges::any_of(object.components(), [&](const Component* component) {
        return component->type().HasOperation(operation);
    });
}

}  // namespace

bool SendOperation(GameObject& object, std::string_view operation, const Json& argument) {
    bool wasUnderstood = false;
    // Runs over a copy of the list, since an operation may add or remove components; those
    // destroyed by an earlier call are skipped.
    for (Component* component : std::vector(object.components())) {
        if (component->isDestroyed()) continue;
        wasUnderstood |= component->type().Call(component->record(), operation, argument);
    }
    return wasUnderstood;
}

void OperationCall::operator()() const {
    // Copied, since the operation may rebind this call.
    const OperationCall call = *this;
    if (call.target) SendOperation(*call.target, call.operation, call.argument);
}

void Codec<OperationCall>::Read(OperationCall& call, const Json& json, ReadContext& context) {
    const Json* target = json.Find("target");
    call.operation = (json.isObject() ? json.At("call") : json).AsText();
    call.argument = json.Find("with") ? json.At("with") : Json();
    Codec<Ref<GameObject>>::Read(call.target, target ? *target : Json("."), context);

    // Without a named target the search climbs: if only the grandparent has the operation, two
    // steps reach it. A named target gets one try and then becomes null, which ends the loop.
    while (call.target && !Understands(*call.target, call.operation)) {
        call.target = target ? nullptr : call.target->parentObject();
    }
    if (!call.target) throw JsonError("no operation \"" + call.operation + "\"");
}

Json Codec<OperationCall>::Write(const OperationCall& call, const WriteContext&) {
    return call.operation;
}

void Codec<OperationCall>::Copy(const OperationCall& from, OperationCall& to,
                                const CopyContext& context) {
    to = from;
    // The assignment still points at the original's target; this redirects it if that object was
    // copied too.
    CopyValue(from.target, to.target, context);
}

}  // namespace gorath
