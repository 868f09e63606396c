#include "service/GorathJsonSerializer.h"

#include "base/Log.h"
#include "base/codec/Gzip.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <exception>

namespace gorath {

namespace {

/// A null member counts as absent, so that its field keeps the default.
void DropNullMembers(Json& json) {
    if (json.isArray()) {
        for (Json& element : json.AsArray()) DropNullMembers(element);
    } else if (json.isObject()) {
        std::erase_if(json.AsObject(),
                      [](const Json::Member& member) { return member.value.isNull(); });
        for (Json::Member& member : json.AsObject()) DropNullMembers(member.value);
    }
}

}  // namespace

Bytes GorathJsonSerializer::Zip(std::string_view text) {
    return Strings::Zip(text);
}

std::string GorathJsonSerializer::Unzip(ByteView bytes) {
    return std::string(AsText(Gzip::Decompress(bytes)));
}

std::string GorathJsonSerializer::ToText(const Json& json, bool compress) {
    return Strings::WriteDocument(json, compress);
}

Json GorathJsonSerializer::Parse(std::string_view text) {
    Json json = Strings::ParseDocument(text);
    DropNullMembers(json);
    return json;
}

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
