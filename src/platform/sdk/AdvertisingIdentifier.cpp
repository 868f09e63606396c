/*
 * Passes a request for the identifier to the source held by the World, or refuses it when none is
 * installed.
 */
#include "platform/sdk/AdvertisingIdentifier.h"

#include <utility>

#include "engine/scene/World.h"

namespace gorath::AdvertisingIdentifier {
namespace {

struct Installed {
    Source source;
};

}  // namespace

bool Request(Answer answer) {
    const Source& source = World::Get<Installed>().source;
    // With an empty source the test stops at false, and `answer` is not called.
    return source && source(std::move(answer));
}

void Install(Source source) {
    World::Get<Installed>().source = std::move(source);
}

}  // namespace gorath::AdvertisingIdentifier
