/*
 * Builds the settings from the shipped document and then, if there is one, the user's file, and
 * stops at the first bad member with a message that names file and key. `Load` passes each
 * document to `Overridden`, where `CheckMembers` holds names and values against the tables before
 * `ReadJson` fills the struct through `Describe`. The result for the shipped file is the base for
 * the user's. A new setting therefore needs both a table row and a `Describe` line.
 */
#include "foundation/config/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "base/FormatError.h"
#include "base/codec/Uri.h"
#include "base/reflect/Fields.h"
#include "base/text/Str.h"
#include "engine/room/protocol/HostAndPort.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "foundation/storage/FileUtil.h"

namespace gorath {
namespace {

/// Enough of a bad value to recognise it by; a file can hold any amount of it.
constexpr std::size_t shownLength = 60;

// Measures the value as JSON, quotes included: a text of 200 plain letters shows its opening quote
// and 59 letters, then "... (202 characters)".
std::string Shown(const Json& value) {
    const std::string text = value.ToString();
    if (text.size() <= shownLength) return text;
    return text.substr(0, shownLength) + "... (" + std::to_string(text.size()) + " characters)";
}

/// What is wrong with a value, or nothing.
using Problem = std::optional<std::string>;
using Check = Problem (*)(const Json& value);

Problem NotText(const Json& value) {
    if (value.isText()) return std::nullopt;
    return "expected text in double quotes, not " + Shown(value);
}

Problem Address(const Json& value) {
    // Each check for text starts this way, so that `AsText` is reached only for a text value.
    if (Problem problem = NotText(value)) return problem;
    const std::optional<Uri> address = Uri::TryParse(value.AsText());
    if (address && (address->scheme() == "https" || address->scheme() == "http") &&
        !address->host().empty())
        return std::nullopt;
    return "expected an address such as \"https://host/\", not " + Shown(value);
}

/// Empty turns the feature off.
Problem AddressOrNothing(const Json& value) {
    // Only an empty text passes here. A null or a number goes on to `Address`, which reports it.
    if (value.isText() && value.AsText().empty()) return std::nullopt;
    return Address(value);
}

Problem Relay(const Json& value) {
    if (Problem problem = NotText(value)) return problem;
    // The parsed destination is dropped, as only its validity matters here. The parser's exception
    // becomes a `Problem`, so that `CheckMembers` can put the file and key in front of it.
    try {
        HostAndPort::ParseDestination(value.AsText());
        return std::nullopt;
    } catch (const FormatError& error) {
        return error.what();
    }
}

/// A secret of 128 bits, as the save files are sealed with.
Problem Secret(const Json& value) {
    if (Problem problem = NotText(value)) return problem;
    const std::string& text = value.AsText();
    // 32 digits of 4 bits each make the 128 bits. The lambda takes `unsigned char` because
    // `isxdigit` is undefined for negative values, which bytes beyond ASCII can be as plain
    // `char`.
    if (text.size() == 32 &&
        std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    return "expected 32 hexadecimal digits, not " + Shown(value);
}

Problem Key(const Json& value) {
    if (Problem problem = NotText(value)) return problem;
    const std::string& text = value.AsText();
    // `all_of` is true for an empty range, so emptiness needs its own test.
    if (!text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); }))
        return std::nullopt;
    return "expected letters and digits, not " + Shown(value);
}

Problem FileName(const Json& value) {
    if (Problem problem = NotText(value)) return problem;
    const std::string& text = value.AsText();
    // A trailing slash would name a folder, and a zero byte would cut the path short wherever it
    // is read as a C string. Whether the file exists is not looked at.
    if (!text.empty() && !text.ends_with('/') && text.find('\0') == std::string::npos)
        return std::nullopt;
    return "expected the name of a file, not " + Shown(value);
}

struct Setting {
    std::string_view key;
    Check check;
};

// The members allowed inside "gameService", each of them an address.
constexpr Setting gameServiceSettings[] = {
    {"production", Address},   {"staging", Address},      {"development", Address},
    {"externalTest", Address}, {"internalTest", Address},
};

// The members allowed at the top level. "gameService" is absent because `CheckMembers` handles it
// before the lookup. `relayOrigin` is absent because no file may set it: one that tries is refused
// as having an unknown setting.
constexpr Setting settings[] = {
    {"statistics", Address},
    {"testStatistics", Address},
    {"pushNotifications", Address},
    {"itemManager", Address},
    {"onlineSettings", Address},
    {"login", Address},
    {"relay", Relay},
    {"balancingToolUrl", AddressOrNothing},
    {"saveSecret", Secret},
    {"attributionDevKey", Key},
    {"analyticsApiKey", Key},
    {"analyticsAdSpace", Key},
    {"outgoingPacketDataFile", FileName},
    {"incomingPacketDataFile", FileName},
};

/// Throws, naming the file and the key, at the first member that is unknown or bad.
void CheckMembers(const Json& object, std::span<const Setting> known, const std::string& prefix,
                  const std::string& file) {
    for (const auto& [key, value] : object.AsObject()) {
        const std::string name = prefix + key;
        // Always throws, and the code below counts on it: after a failed lookup, `setting` must
        // not be dereferenced.
        const auto fail = [&](const std::string& problem) {
            throw std::runtime_error(file + ": \"" + name + "\": " + problem);
        };
        // Only the top level has an empty prefix, so the recursion goes one level deep. The longer
        // prefix makes a bad staging address show up as "gameService.staging".
        if (prefix.empty() && key == "gameService") {
            if (!value.isObject()) fail("expected an object of addresses, not " + Shown(value));
            CheckMembers(value, gameServiceSettings, name + ".", file);
            continue;
        }
        const auto setting = std::ranges::find(known, std::string_view(key), &Setting::key);
        if (setting == known.end()) fail("there is no such setting");
        if (const Problem problem = setting->check(value)) fail(*problem);
    }
}

/// Every member of `document`, checked, over `settings`. Throws with a line that names the file.
BuildSettings Overridden(BuildSettings settings, const Json& document, const std::string& file) {
    if (!document.isObject())
        throw std::runtime_error(file +
                                 ": expected an object of settings, as in {\"relay\": "
                                 "\"127.0.0.1:27650\"}, not " +
                                 Shown(document));
    // Qualified in full because the parameter `settings` hides the table of that name.
    CheckMembers(document, ::gorath::settings, "", file);
    ReadContext strict;
    strict.isStrict = true;
    try {
        // Reads into the by-value parameter: settings that the document leaves out keep what the
        // caller passed, and the caller's own object is untouched if this throws.
        ReadJson(settings, document, strict);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    return settings;
}

}  // namespace

void BuildSettings::GameService::Describe(Fields<GameService>& fields) {
    fields.Add("production", &GameService::production);
    fields.Add("staging", &GameService::staging);
    fields.Add("development", &GameService::development);
    fields.Add("externalTest", &GameService::externalTest);
    fields.Add("internalTest", &GameService::internalTest);
}

// These keys must match the table that `CheckMembers` uses. One that is listed only here is
// refused in a file before it is ever read.
void BuildSettings::Describe(Fields<BuildSettings>& fields) {
    fields.Add("gameService", &BuildSettings::gameService);
    fields.Add("statistics", &BuildSettings::statistics);
    fields.Add("testStatistics", &BuildSettings::testStatistics);
    fields.Add("pushNotifications", &BuildSettings::pushNotifications);
    fields.Add("itemManager", &BuildSettings::itemManager);
    fields.Add("onlineSettings", &BuildSettings::onlineSettings);
    fields.Add("login", &BuildSettings::login);
    fields.Add("relay", &BuildSettings::relay);
    fields.Add("balancingToolUrl", &BuildSettings::balancingToolUrl);
    fields.Add("saveSecret", &BuildSettings::saveSecret);
    fields.Add("attributionDevKey", &BuildSettings::attributionDevKey);
    fields.Add("analyticsApiKey", &BuildSettings::analyticsApiKey);
    fields.Add("analyticsAdSpace", &BuildSettings::analyticsAdSpace);
    fields.Add("outgoingPacketDataFile", &BuildSettings::outgoingPacketDataFile);
    fields.Add("incomingPacketDataFile", &BuildSettings::incomingPacketDataFile);
}

const BuildSettings& BuildSettings::current() {
    // The world keeps one object per type, so this local type gives the settings a place of their
    // own. Its member initializer runs `Load` when the world first creates it.
    struct Loaded {
        BuildSettings settings = Load();
    };
    return World::Get<Loaded>().settings;
}

BuildSettings BuildSettings::Load() {
    const std::string shippedFile = (ContentFiles::root() / "config/settings").string();
    const std::optional<Json> document = ContentFiles::ReadJson("config/settings");
    if (!document) throw FileNotFoundError("The content has no config/settings");
    // Starts from empty settings. The checks cover only members that are present, so a key that
    // neither file gives stays empty.
    BuildSettings shipped = Overridden({}, *document, shippedFile);
    shipped.relayOrigin = shippedFile;

    const std::filesystem::path file = UserFolders::Config() / "settings.json";
    std::string text;
    try {
        // Only a missing file means "use the shipped settings". Any other failure is reported, or
        // the user's changes would be dropped in silence. Handlers are tried in order, so the
        // missing file has to be caught before the general case.
        text = std::string(AsText(FileUtil::ReadAllBytes(file)));
    } catch (const FileNotFoundError&) {
        return shipped;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": cannot be read: " + error.what());
    }
    // A blank file is refused with advice of its own, whereas `{}` is a valid object that changes
    // nothing.
    if (Str::Trim(text).empty())
        throw std::runtime_error(file.string() +
                                 ": is empty; leave it out for the shipped "
                                 "settings, or give an object of settings");
    Json changes;
    try {
        changes = Json::Parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": is not JSON: " + error.what());
    }
    BuildSettings changed = Overridden(shipped, changes, file.string());
    // If the user's file changes only "login", the relay is still the shipped one, and a complaint
    // about it must name the shipped file.
    if (changes.Find("relay")) changed.relayOrigin = file.string();
    return changed;
}

}  // namespace gorath
