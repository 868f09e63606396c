#pragma once

#include "base/Action.h"
#include "base/Bytes.h"
#include "base/codec/Gzip.h"
#include "base/json/Json.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "base/reflect/Contexts.h"
#include "base/reflect/Fields.h"
#include "base/time/DateTime.h"
#include "base/time/DateTimeOffset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace gorath {

/// Whether records carry "$type", which chooses among the registered kinds of a declared class.
enum class TypeNameHandling { None, Objects };

/// Which members of a class take part: all but those left out, only those named, or its fields.
/// Every field table here lists exactly what takes part, so the choice changes nothing.
enum class MemberSerialization { OptOut, OptIn, Fields };

/// Reads and writes the JSON of service replies, design data and sound definitions, plain or packed
/// (Base64 of gzip). Safe on any thread. Bad input throws `JsonError` or `FormatError`.
class GorathJsonSerializer {
public:
    /// Decides, type by type, what is written and read and through which converter. Every read and
    /// write takes its settings from `Instance`. The field tables and value codecs carry out what
    /// it decides: it is the one place that says so, and it holds nothing that changes.
    class StaticDataContractResolver {
    public:
        /// How the values of a type are converted.
        enum class Converter : std::uint8_t { Default, UniversalDateTime, EnumByName };

        struct Contract {
            const std::type_info& type;
            Converter converter = Converter::Default;
        };

        static const StaticDataContractResolver Instance;

        static inline const std::type_info& Vector2Type = typeid(Vector2);
        static inline const std::type_info& Vector3Type = typeid(Vector3);
        static inline const std::type_info& Vector4Type = typeid(Vector4);
        static inline const std::type_info& DateTimeType = typeid(DateTime);
        static inline const std::type_info& DateTimeOffsetType = typeid(DateTimeOffset);

        /// The names of the members of `type` that are written and expected: for the engine's
        /// vectors only "x", "y", "z" and "w" as far as the type has them, so that what they
        /// derive (length, normalised copy) is neither; for a class with a field table its fields,
        /// inherited ones included.
        template <class T>
        std::vector<std::string_view> CreateProperties(
            MemberSerialization memberSerialization = MemberSerialization::OptOut) const {
            if constexpr (Described<T>) {
                return FieldNames(TypeOf<T>(), memberSerialization);
            } else {
                return VectorComponents(typeid(T));
            }
        }

        /// Dates through the universal converter, enumerations by member name, the rest as is.
        template <class T>
        Contract CreateContract() const {
            const std::type_info& type = typeid(T);
            if (type == DateTimeType || type == DateTimeOffsetType)
                return {type, Converter::UniversalDateTime};
            if constexpr (std::is_enum_v<T>) return {type, Converter::EnumByName};
            return {type};
        }

        /// The settings of one read or write.
        ReadContext ReadSettings(TypeNameHandling typeNames) const;
        WriteContext WriteSettings(TypeNameHandling typeNames) const;

    private:
        static std::vector<std::string_view> FieldNames(const TypeInfo& type,
                                                        MemberSerialization memberSerialization);
        static std::vector<std::string_view> VectorComponents(const std::type_info& type);
    };

    template <class T>
    static std::string SerializeObject(const T& data, bool compress = false,
                                       TypeNameHandling typeNames = TypeNameHandling::None) {
        return ToText(ToJson(data, StaticDataContractResolver::Instance.WriteSettings(typeNames)),
                      compress);
    }

    template <class T>
    static T DeserializeObject(std::string_view text,
                               TypeNameHandling typeNames = TypeNameHandling::None) {
        return FromJson<T>(Parse(text),
                           StaticDataContractResolver::Instance.ReadSettings(typeNames));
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
    /// Unpacks lazily, as it is read.
    static Gzip::Reader UnzipWithStream(Bytes bytes);

    /// Copies `src` into `dest` in blocks of 1024 bytes until a read gives nothing. Any source with
    /// `Read(span)` and any destination with `Write(bytes)` will do.
    template <class Source, class Destination>
    static void CopyTo(Source& src, Destination& dest) {
        std::array<std::uint8_t, 1024> block;
        while (const std::size_t count = src.Read(block)) {
            dest.Write(ByteView(block.data(), count));
        }
    }

private:
    static std::string ToText(const Json& json, bool compress);
    static Json Parse(std::string_view text);
    static void RunOnWorker(Action<> work, Action<> finish);
};

}  // namespace gorath
