/*
 * Converts between JSON values, text and gzip data, and supplies the settings for reading and
 * writing typed objects. Parse takes plain or packed text and removes null members from either, so
 * readers see a missing member in place of a null one. The resolver derives its date setting from
 * the DateTime contract for both directions, so that what is written can be read back. RunOnWorker
 * moves such work off the calling thread.
 */
#include "service/GorathJsonSerializer.h"

#include "base/Log.h"
#include "base/codec/Base64.h"
#include "base/codec/Gzip.h"
#include "base/json/JsonStream.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <exception>

namespace gorath {

namespace {

/// A null member counts as absent, so that its field keeps the default.
void DropNullMembers(Json& json) {
    // Null elements of an array stay, since removing them would shift the others:
    // {"a":null,"b":[null,1]} becomes {"b":[null,1]}.
    if (json.isArray()) {
        for (Json& element : json.AsArray()) DropNullMembers(element);
    } else if (json.isObject()) {
        std::erase_if(json.AsObject(),
                      [](const Json::Member& member) { return member.value.isNull(); });
        // Runs after the removal, so it visits only the members that are left. An object emptied
        // by it stays as an empty object.
        for (Json::Member& member : json.AsObject()) DropNullMembers(member.value);
    }
}

/// Hands what it is given to a streaming reader as text.
struct JsonSink {
    void Write(ByteView bytes) { stream.Write(AsText(bytes)); }

    // Held by reference, so the stream must outlive the sink.
    JsonStream& stream;
};

}  // namespace

using Resolver = GorathJsonSerializer::StaticDataContractResolver;

const Resolver Resolver::Instance;

ReadContext Resolver::ReadSettings(TypeNameHandling typeNames) const {
    ReadContext context;
    // Only Objects turns type names on; any other value reads without them.
    context.typeNames = typeNames == TypeNameHandling::Objects;
    context.universalDates = CreateContract<DateTime>().converter == Converter::UniversalDateTime;
    return context;
}

WriteContext Resolver::WriteSettings(TypeNameHandling typeNames) const {
    // Null members are left out: `nullMembers` stays off.
    return {.typeNames = typeNames == TypeNameHandling::Objects,
            .universalDates = CreateContract<DateTime>().converter == Converter::UniversalDateTime};
}

std::vector<std::string_view> Resolver::FieldNames(const TypeInfo& type,
                                                   MemberSerialization /*memberSerialization*/) {
    std::vector<std::string_view> names;
    // Goes from the type itself up through its bases, so a derived type's own fields come before
    // inherited ones.
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) names.push_back(field.name);
    }
    return names;
}

std::vector<std::string_view> Resolver::VectorComponents(const std::type_info& type) {
    if (type == Vector2Type) return {"x", "y"};
    if (type == Vector3Type) return {"x", "y", "z"};
    if (type == Vector4Type) return {"x", "y", "z", "w"};
    // An empty list means that the type is not one of the three vectors.
    return {};
}

Bytes GorathJsonSerializer::Zip(std::string_view text) {
    return Strings::Zip(text);
}

std::string GorathJsonSerializer::Unzip(ByteView bytes) {
    return std::string(AsText(Gzip::Decompress(bytes)));
}

std::string GorathJsonSerializer::ToText(const Json& json, bool compress) {
    return Strings::WriteDocument(json, compress);
}

Gzip::Reader GorathJsonSerializer::UnzipWithStream(Bytes bytes) {
    return Gzip::Reader(std::move(bytes));
}

Json GorathJsonSerializer::Parse(std::string_view text) {
    Json json;
    // Plain JSON cannot begin with this letter, so the prefix is enough to tell packed text from
    // plain.
    if (text.starts_with("H4sI")) {
        // Read as it unpacks: design data and whole players are large.
        Gzip::Reader unpacked = UnzipWithStream(Base64::Decode(text));
        JsonStream stream;
        JsonSink sink{stream};
        CopyTo(unpacked, sink);
        json = stream.Finish();
    } else {
        json = Strings::ParseDocument(text);
    }
    DropNullMembers(json);
    return json;
}

// An exception from the work is logged and goes no further, so finish is not told of it. Work that
// can fail has to record its outcome where finish can see it.
void GorathJsonSerializer::RunOnWorker(Action<> work, Action<> finish) {
    auto guarded = [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[GorathJsonSerializer] {}", error.what()));
        }
    };
    ThreadPooling::QueueUserWorkItem(std::move(guarded), std::move(finish));
}

}  // namespace gorath
