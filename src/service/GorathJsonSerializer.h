#pragma once

#include "base/Action.h"
#include "base/Bytes.h"
#include "base/json/Json.h"
#include "base/reflect/Contexts.h"
#include "base/reflect/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace gorath {

/// Whether records carry "$type", which chooses among the registered kinds of a declared class.
enum class TypeNameHandling { None, Objects };

/// Reads and writes the JSON of service replies, design data and sound definitions, plain or packed
/// (Base64 of gzip). Safe on any thread. Bad input throws `JsonError` or `FormatError`.
class GorathJsonSerializer {
public:
    template <class T>
    static std::string SerializeObject(const T& data, bool compress = false,
                                       TypeNameHandling typeNames = TypeNameHandling::None) {
        const WriteContext context{.typeNames = typeNames == TypeNameHandling::Objects,
                                   .universalDates = true};
        return ToText(ToJson(data, context), compress);
    }

    template <class T>
    static T DeserializeObject(std::string_view text,
                               TypeNameHandling typeNames = TypeNameHandling::None) {
        ReadContext context;
        context.typeNames = typeNames == TypeNameHandling::Objects;
        context.universalDates = true;
        return FromJson<T>(Parse(text), context);
    }

    /// Reads on a worker and always calls back, on the main thread: with null, after logging why,
    /// when the text cannot be read.
    template <class T>
    static void DeserializeObjectAsync(std::string text, Action<std::shared_ptr<T>> callback,
                                       TypeNameHandling typeNames = TypeNameHandling::None) {
        auto result = std::make_shared<std::shared_ptr<T>>();
        RunOnWorker(
            [result, text = std::move(text), typeNames] {
                *result = std::make_shared<T>(DeserializeObject<T>(text, typeNames));
            },
            [result, callback = std::move(callback)] {
                if (callback) callback(*result);
            });
    }

    template <class T>
    static void SerializeObjectAsync(T data, bool compress, Action<std::string> callback,
                                     TypeNameHandling typeNames = TypeNameHandling::None) {
        auto text = std::make_shared<std::string>();
        RunOnWorker([text, data = std::move(data), compress,
                     typeNames] { *text = SerializeObject(data, compress, typeNames); },
                    [text, callback = std::move(callback)] {
                        if (callback) callback(*text);
                    });
    }

    static Bytes Zip(std::string_view text);
    static std::string Unzip(ByteView bytes);

private:
    static std::string ToText(const Json& json, bool compress);
    static Json Parse(std::string_view text);
    static void RunOnWorker(Action<> work, Action<> finish);
};

}  // namespace gorath
