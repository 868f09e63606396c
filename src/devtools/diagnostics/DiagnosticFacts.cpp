/*
 * Gathers facts into one flat list of rows and provides the helpers that read it. Collect appends
 * a title row and then its facts through Section, for the plugins, general facts, device, time and
 * hardware in that order. CopyText and SectionPosition work on that same list and tell the two
 * kinds of row apart by isTextCell. The values are read during the call, so the list is a snapshot
 * and newer figures need another Collect.
 */
#include "devtools/diagnostics/DiagnosticFacts.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "base/text/Unicode.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/TimeUtility.h"
#include "platform/ads/VideoAdProvider.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "service/LocalPlayerManager.h"

namespace gorath::DiagnosticFacts {

namespace {

/// The hash that matchmaking puts on its rooms, so that the two can be compared.
std::int32_t Hash(const std::string& text) {
    // This is 32-bit FNV-1a: each byte is mixed in with XOR before the multiplication. Unsigned
    // arithmetic makes the overflow wrap as the hash needs, and unsigned char keeps bytes above
    // 127 from being sign-extended. The result is read as signed, so about half of all hashes
    // print as negative numbers.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

std::string Megabytes(int amount) {
    return amount == 0 ? "Unknown" : std::to_string(amount) + " MB";
}

std::string Gigabytes(int megabytes) {
    // Here -1 marks a missing figure, where Megabytes uses 0, so an empty disk still reads "0.00
    // GB". A value of 1536 gives "1.50 GB".
    return megabytes == -1 ? "Unknown" : fmt::format("{:.2f} GB", megabytes / 1024.0);
}

std::string YesNo(bool value) {
    return value ? "Yes" : "No";
}

/// The language of the system's locale, by its English name.
std::string SystemLanguage() {
    const std::string name = Unicode::LanguageName(SystemInfo::current().locale);
    return name.empty() ? "Unknown" : name;
}

/// Rooting and jailbreaking are not visible from here; a device that could tell would say.
bool IsModifiedSystem() {
    return false;
}

std::string Date(DateTime time) {
    return time.ToString();
}

// Appends to a list it does not own, so the list must outlive it. A title row fills only header
// and a fact only title and data; readers must check isTextCell before choosing which to use.
struct Section {
    std::vector<SecretCellObject>& rows;
    void Title(const char* header) { rows.push_back({.header = header, .isTextCell = true}); }
    void Add(std::string title, std::string data) {
        rows.push_back({.title = std::move(title), .data = std::move(data)});
    }
};

}  // namespace

std::string TimeZoneText(TimeSpan offset) {
    // lround takes halves away from zero, so an offset of 5.5 hours gives "GMT+06:00" and -3.5
    // gives "GMT-04:00".
    const long hours = std::lround(offset.totalHours());
    const std::string number =
        hours < 0 ? fmt::format("-{:02}", -hours) : fmt::format("{:02}", hours);
    // Only a positive offset needs a plus here, as a negative number already carries its sign and
    // zero has none.
    return (hours > 0 ? "GMT+" : "GMT") + number + ":00";
}

std::vector<SecretCellObject> Collect() {
    std::vector<SecretCellObject> rows;
    Section section{rows};
    const SystemInfo& system = SystemInfo::current();
    const RuntimePlatform platform = Platform::current();
    const SocialNetworkSdk& social = SocialNetworkSdk::instance();

    section.Title(HEADER_PLUGIN);
    // A session without an id would leave the row blank; like the other rows' "Unknown", it
    // reads as the text of a player who is not logged in.
    section.Add("Facebook ID", social.isLoggedIn() && !social.userId().empty()
                                   ? social.userId()
                                   : "Not logged in to Facebook");
    const char* mediation = "To come from the ad mediation service";
    section.Add("LIP", mediation);
    section.Add("CIP", mediation);
    const VideoAdsManager& ads = VideoAdsManager::instance();
    const auto shortId = [](const std::shared_ptr<VideoAdProvider>& provider) {
        // substr accepts an id shorter than two characters and returns what there is. The null
        // test lets the rows be built before any video has been shown.
        return provider ? provider->id().substr(0, 2) : std::string("None");
    };
    section.Add("LVP", shortId(ads.GetLastShownProvider()));
    const std::shared_ptr<VideoAdProvider>& current = ads.GetCurrentProvider();
    section.Add("CVP", current
                           ? fmt::format("{} ({}) ({})", shortId(current),
                                         EnumName(ads.currentVideoState()), EnumName(ads.state()))
                           : "None");

    section.Title(HEADER_GENERAL);
    section.Add("Bundle Version", DeviceUtility::GetBundleVersion());
    section.Add("Environment", std::string(EnumName(Globals::serverState())));
    for (const char* store : {"IAP Legacy", "IAP Cons", "IAP Noncons", "IAP Restore"})
        section.Add(store, "None");
    section.Add("Initial Date Installed", Date(SaveGame::LocalSettings().installDateTime));
    const std::string& player = GameManager::PlayerProfile().Model->PlayerId;
    section.Add("Player ID", player.empty() ? "Unknown" : player);
    // The addresses appear as hashes, which are enough for a comparison: different numbers prove
    // different addresses, and equal numbers almost surely mean the same one.
    section.Add("PSH", std::to_string(Hash(Globals::serverSettings().SERVER_URL)));
    section.Add("CDN", std::to_string(Hash(OnlineSettingsValues::current().cdnBaseUrl)));

    // What the system does not report (a model, a processor or a graphics device without a name,
    // a profile without an id yet) reads "Unknown" as the bridge's missing figures do, rather than
    // leaving a row without a value.
    section.Title(HEADER_DEVICE);
    section.Add("Device Model", system.deviceModel.empty() ? "Unknown" : system.deviceModel);
    section.Add("Device Name", system.deviceName);
    section.Add("Operating System",
                system.operatingSystem.empty() ? "Unknown" : system.operatingSystem);
    section.Add("Device Locale", DeviceUtility::GetLocale());
    section.Add("System Language", SystemLanguage());
    if (platform == RuntimePlatform::Android) section.Add("RD", YesNo(IsModifiedSystem()));
    if (platform == RuntimePlatform::IOS) section.Add("JD", YesNo(IsModifiedSystem()));

    section.Title(HEADER_TIME);
    section.Add("Device Timezone",
                TimeZoneText(TimeUtility::GetCurrentTimeZoneUTCOffset(DateTime::Now())));
    section.Add("Device Time", Date(DateTime::Now()));
    section.Add("Server Time", Date(GameManager::instance()->Server->ServerTime()));

    section.Title(HEADER_HARDWARE);
    // A size of 0 is one the system did not report, not a machine without memory.
    section.Add("System Total Memory", Megabytes(system.systemMemorySize));
    section.Add("System Memory Free", Megabytes(DeviceUtility::GetDeviceFreeMemory()));
    // Each half is converted separately, so one missing figure does not hide the other, as in "350
    // MB / Unknown".
    section.Add("App Mem Usage / Allowed", Megabytes(DeviceUtility::GetCurrentMemoryUsage()) +
                                               " / " +
                                               Megabytes(DeviceUtility::GetMemoryUsageLimit()));
    section.Add("CPU", system.processorType.empty() ? "Unknown" : system.processorType);
    section.Add("GPU", system.graphicsDeviceName.empty() ? "Unknown" : system.graphicsDeviceName);
    section.Add("Screen DPI", system.dpi == 0 ? "Unknown" : fmt::format("{} DPI", system.dpi));
    const int battery = DeviceUtility::GetBatteryLevel();
    // Only -1 means that the level is not known; 0 is a real reading and shows as "0%".
    section.Add("Battery Level", battery == -1 ? "Unknown" : std::to_string(battery) + "%");
    if (platform == RuntimePlatform::IOS) {
        section.Add("Free / Total Disk Space", Gigabytes(DeviceUtility::GetFreeDiskSpace()) +
                                                   " / " +
                                                   Gigabytes(DeviceUtility::GetTotalDiskSpace()));
    }
    return rows;
}

// Each fact ends with a line break, the last one included, so the facts CPU and GPU give two
// complete lines. A list without facts gives an empty text.
std::string CopyText(const std::vector<SecretCellObject>& rows) {
    std::string text;
    for (const SecretCellObject& row : rows) {
        if (!row.isTextCell) text += row.title + ": " + row.data + "\n";
    }
    return text;
}

// The index counts titles and facts together, so it can be used directly as a position in the
// displayed list. For a title, two facts and a second title, the second title is at 3. The loop
// does not stop at a match, which is how the last one wins.
int SectionPosition(const std::vector<SecretCellObject>& rows, const std::string& header) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].isTextCell && rows[i].header == header) found = i;
    }
    return found;
}

}  // namespace gorath::DiagnosticFacts
