#include "backend/cloud/CloudWorkingCopy.h"

#include <algorithm>

#include "backend/InstallationInfo.h"
#include "backend/json/JsonSettings.h"
#include "base/Log.h"
#include "foundation/storage/FileUtil.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath {
namespace {

constexpr std::string_view logPrefix = "[CloudWorkingCopy] ";

std::string DescribeDevice() {
    const SystemInfo& device = SystemInfo::current();
    return device.deviceName == "<unknown>" ? device.deviceModel : device.deviceName;
}

}  // namespace

void CloudWorkingCopy::Item::Describe(Fields<Item>& fields) {
    fields.Add("revision", &Item::revision);
    fields.Add("timestamp", &Item::timestamp);
    fields.Add("isOutOfDate", &Item::isOutOfDate);
    fields.Add("isModified", &Item::isModified);
    fields.Add("sourceDescription", &Item::sourceDescription);
    fields.Add("serverDataVersion", &Item::serverDataVersion);
}

CloudWorkingCopy::CloudWorkingCopy(int dataVersion, const std::filesystem::path& localDir,
                                   ICloudServer& cloudServer, std::string secret)
    : _cloudServer(cloudServer), _dataVersion(dataVersion), folder(localDir, std::move(secret)) {
    if (!is_directory(localDir)) throw std::invalid_argument("localDir");
    folder.ReadMetaData(logPrefix, [this](const std::string& name, std::string_view json) {
        Item item = JsonSettings::Deserialize<Item>(json);
        item.name = name;
        _items[name] = Localise(item);
    });
    for (const std::filesystem::path& file : folder.itemFiles()) {
        const Item untracked{{.name = file.filename(),
                              .timestamp = FileUtil::GetLastWriteTimeUtc(file),
                              .isModified = true}};
        if (ItemFolder::IsSafeName(untracked.name))
            _items.try_emplace(untracked.name, Localise(untracked));
    }
}

void CloudWorkingCopy::LogError(std::string_view message) {
    Log::Error(Format("{0}{1}", logPrefix, message));
}

CloudWorkingCopy::Item CloudWorkingCopy::Localise(Item item) const {
    item.sourceInstallationId = InstallationInfo::id();
    item.dataVersion = _dataVersion;
    item.bytesAreSaved = true;
    item.getBytesFunction = [folder = folder](const std::string& name) {
        return folder.ReadItem(name);
    };
    return item;
}

void CloudWorkingCopy::Adopt(Item item) {
    if (!item.bytesAreSaved) folder.WriteItem(item.name, item.GetBytes());
    folder.WriteMetaData(item.name, JsonSettings::Serialize(item));
    _items[item.name] = Localise(item);
}

void CloudWorkingCopy::MarkOutOfDate(const ICloudItem& theirs) {
    Item item = GetItem(theirs.name).value_or(Item{{theirs.name}});
    item.isOutOfDate = true;
    item.serverDataVersion = theirs.dataVersion;
    Adopt(std::move(item));
}

void CloudWorkingCopy::SaveItem(const std::string& name, ByteView bytes,
                                std::optional<std::string> sourceDescription) {
    folder.WriteItem(name, Bytes(bytes.begin(), bytes.end()));
    Item item = GetItem(name).value_or(Item{{name}});
    item.timestamp = DateTime::UtcNow();
    item.isModified = true;
    item.sourceDescription = sourceDescription.value_or(DescribeDevice());
    Adopt(std::move(item));
}

void CloudWorkingCopy::Clear() {
    _items.clear();
    folder.Clear();
}

std::optional<CloudWorkingCopy::Item> CloudWorkingCopy::GetItem(const std::string& name) const {
    return HasItem(name) ? std::optional(_items.at(name)) : std::nullopt;
}

std::vector<CloudWorkingCopy::Item> CloudWorkingCopy::GetItems() const {
    std::vector<Item> all;
    for (const auto& [name, item] : _items) all.push_back(item);
    return all;
}

DateTime CloudWorkingCopy::timestamp() const {
    DateTime latest = DateTime::MinValue;
    for (const auto& [name, item] : _items) latest = std::max(latest, item.timestamp);
    return latest;
}

bool CloudWorkingCopy::isModified() const {
    return std::ranges::any_of(_items, [](const auto& entry) { return entry.second.isModified; });
}

bool CloudWorkingCopy::isOutOfDate() const {
    return std::ranges::any_of(_items, [](const auto& entry) { return entry.second.isOutOfDate; });
}

bool CloudWorkingCopy::isIncompatible() const {
    return std::ranges::any_of(
        _items, [&](const auto& entry) { return entry.second.serverDataVersion > _dataVersion; });
}

}  // namespace gorath
