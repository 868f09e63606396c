// Any text is either read or refused with JsonError, and whatever is read can be written and read
// again.

#include <cstddef>
#include <cstdint>
#include <map>

#include "base/Bytes.h"
#include "base/codec/Guid.h"
#include "base/codec/Uri.h"
#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "base/time/DateTime.h"

namespace gorath {
namespace {

GORATH_NAMED_ENUM_OF(Suit, std::uint8_t, A, B);

// Brings together what the plain types below lack: an enum as map key, optional values and shared
// pointers that nest to any depth the input asks for.
struct Tree {
    static void Describe(Fields<Tree>& fields) {
        fields.Add("n", &Tree::number);
        fields.Add("m", &Tree::map);
        fields.Add("c", &Tree::children);
    }

    int number = 0;
    std::map<Suit, std::optional<std::string>> map;
    std::vector<std::shared_ptr<Tree>> children;
};
GORATH_REGISTER(Tree);

template <class T>
void Exercise(const Json& json) {
    ReadContext context;
    context.typeNames = true;
    context.universalDates = true;
    // Text that is refused while reading is a normal outcome and ends the round for this type.
    T value{};
    try {
        ReadJson(value, json, context);
    } catch (const JsonError&) {
        return;
    }
    // Stands outside the try block on purpose: an error in reading back what was just written
    // escapes and is reported as a finding. The doubled depth limit leaves room for a written form
    // that nests deeper than its source.
    FromJson<T>(Json::Parse(ToJson(value).ToString(), 2 * Json::defaultDepthLimit), context);
}

template <class... Types>
void ExerciseAll(const Json& json) {
    (Exercise<Types>(json), ...);
}

}  // namespace
}  // namespace gorath

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gorath;
    Json json;
    try {
        json = Json::Parse(AsText({data, size}));
    } catch (const JsonError&) {
        return 0;
    }
    // Each type gets the same parsed value, whether or not it fits, so one input tests the
    // refusals of many types.
    ExerciseAll<Json, Tree, std::int64_t, std::uint64_t, float, Bytes, Guid, Uri, DateTime,
                TimeSpan, Quaternion, Curve, Gradient>(json);
    return 0;
}
