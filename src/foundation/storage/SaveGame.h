#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "base/Action.h"
#include "base/reflect/Fields.h"
#include "foundation/storage/GameSettings.h"

namespace gorath {

class Component;

/// The device's store of records: one sealed JSON file for each class of record, named after it.
///
/// All reading and writing happens on workers, strictly in the order asked for, and reports back on
/// the main thread. Errors are logged and never reach the caller; callbacks come in every case.
class SaveGame : public Tracked {
public:
    using GameSettings = gorath::GameSettings;

    /// Opens the store in the folder `path`, which ends in a slash, and loads the settings. Work
    /// that an earlier store has queued still goes to that one's folder.
    static void Init(std::string path, Action<GameSettings&> callback = {});
    /// Null before `Init`.
    static Ref<SaveGame> instance();

    /// The defaults until they are loaded. Whoever changes them saves them.
    static GameSettings& LocalSettings();

    /// What seals the files.
    static const std::string& SECRET();

    explicit SaveGame(std::string path) : _path(std::move(path)) {}

    /// Writes the record as it is now; later changes need another `Save`.
    template <class T>
    void Save(const T& obj, Action<> fileSavedCallback = {}) const {
        QueueWrite(typeid(T), ToJson(obj).ToString(), std::move(fileSavedCallback));
    }

    /// The callback gets nothing when the record is missing or unreadable.
    template <class T>
    void Load(Action<std::optional<T>> loadCallback) const {
        const auto record = std::make_shared<std::optional<T>>();
        const auto parse = [record](const Json& json) { *record = FromJson<T>(json); };
        QueueRead(typeid(T), parse, [record, loadCallback] {
            if (loadCallback) loadCallback(std::move(*record));
        });
    }

    /// The file work of `Save` done at once, on the calling thread, into the folder `_path`: the
    /// same write, logged the same way when it fails, but outside the queue. Main thread only.
    template <class T>
    static void Save(const T& obj, const std::string& _path) {
        WriteNow(typeid(T), ToJson(obj).ToString(), _path);
    }

    /// The file work of `Load`, done at once: nothing when the record is missing or unreadable.
    /// Main thread only.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        std::optional<T> record;
        ReadNow(typeid(T), [&record](const Json& json) { record = FromJson<T>(json); }, path);
        return record;
    }

    // Lines marked as coming from the store. An error names its context, if any, at its end.
    static void LogError(std::string_view msg, const Component* context = nullptr);
    static void LogWarning(std::string_view msg, const Component* context = nullptr);
    static void Log(std::string_view msg, const Component* context = nullptr);

private:
    void QueueWrite(const std::type_info& type, std::string json, Action<> callback) const;
    void QueueRead(const std::type_info& type, Action<const Json&> parse, Action<> callback) const;
    static void WriteNow(const std::type_info& type, const std::string& json,
                         const std::string& folder);
    static void ReadNow(const std::type_info& type, const Action<const Json&>& parse,
                        const std::string& folder);

    std::string _path;
};

}  // namespace gorath
