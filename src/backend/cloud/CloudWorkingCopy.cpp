/*
 * Holds the local half of the working copy: an in-memory map of items mirrored by item files and
 * metadata files in a folder. The constructor rebuilds the map from the metadata first and then
 * from item files that have none. Later changes to an item go through `Adopt`, which writes any
 * unsaved content, then the metadata, then the map entry. The queries about state read the map
 * alone, so they are only as current as the last `Adopt` or `Clear`.
 */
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

// Falls back to the model when the platform reports its placeholder instead of a device name.
std::string DescribeDevice() {
    const SystemInfo& device = SystemInfo::current();
    return device.deviceName == "<unknown>" ? device.deviceModel : device.deviceName;
}

}  // namespace

// These names are the keys in the metadata files on disk, so renaming one makes files already
// written lose that value. The item's own name is absent because the file name carries it.
void CloudWorkingCopy::MetaData::Describe(Fields<MetaData>& fields) {
    fields.Add("revision", &MetaData::revision);
    fields.Add("timestamp", &MetaData::timestamp);
    fields.Add("isOutOfDate", &MetaData::isOutOfDate);
    fields.Add("isModified", &MetaData::isModified);
    fields.Add("sourceDescription", &MetaData::sourceDescription);
    fields.Add("serverDataVersion", &MetaData::serverDataVersion);
}

CloudWorkingCopy::CloudWorkingCopy(int dataVersion, const std::filesystem::path& localDir,
                                   ICloudServer& cloudServer, std::string secret)
    : ItemFolder(localDir, std::move(secret)),
      _cloudServer(cloudServer),
      _dataVersion(dataVersion) {
    if (!is_directory(localDir)) throw std::invalid_argument("localDir");
    // An exception from this callback is logged and skipped by `ReadMetaData`. An item with
    // unreadable metadata is therefore missing from the map at this point, and the scan of item
    // files below picks it up as untracked.
    ReadMetaData(logPrefix, [this](const std::string& name, std::string_view json) {
        const auto record = JsonSettings::Deserialize<MetaData>(json);
        const Item item{{.name = name,
                         .revision = record.revision,
                         .timestamp = record.timestamp,
                         .isModified = record.isModified,
                         .isOutOfDate = record.isOutOfDate,
                         .sourceDescription = record.sourceDescription},
                        record.serverDataVersion};
        _items[name] = Localise(item);
    });
    // A file without metadata counts as a local change with no revision, so a commit sends it as
    // new.
    for (const std::filesystem::path& file : itemFiles()) {
        const Item untracked{{.name = file.filename(),
                              .timestamp = FileUtil::GetLastWriteTimeUtc(file),
                              .isModified = true}};
        // `try_emplace` leaves the entries made from metadata untouched. Files with unsafe names
        // are passed over, since the folder would refuse to read or write them.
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
    // The capture is a copy of the `ItemFolder` part, not a pointer to this object, so items
    // handed out can still read their content after the working copy is gone. They read the file
    // as it is at the time of the call.
    item._getBytesFunction = [folder = static_cast<const ItemFolder&>(*this)](
                                 const std::string& name) { return folder.ReadItem(name); };
    return item;
}

void CloudWorkingCopy::Adopt(Item item) {
    // Must come before `Localise`, which redirects `GetBytes` to the local file. For a download,
    // the content still comes from the store's function here. If that yields no bytes, `WriteItem`
    // deletes the local file.
    if (!item.bytesAreSaved) WriteItem(item.name, item.GetBytes());
    const MetaData record{item.revision,   item.timestamp,         item.isOutOfDate,
                          item.isModified, item.sourceDescription, item.serverDataVersion};
    WriteMetaData(item.name, JsonSettings::Serialize(record));
    _items[item.name] = Localise(item);
}

void CloudWorkingCopy::MarkOutOfDate(const ICloudItem& theirs) {
    // An unknown name gets an entry with no revision and no content. `bytesAreSaved` is true by
    // default, so `Adopt` writes metadata alone and leaves any item file as it was.
    Item item = GetItem(theirs.name).value_or(Item{{theirs.name}});
    item.isOutOfDate = true;
    item.serverDataVersion = theirs.dataVersion;
    Adopt(std::move(item));
}

void CloudWorkingCopy::SaveItem(const std::string& name, const Bytes& bytes,
                                std::optional<std::string> sourceDescription, std::size_t offset,
                                std::ptrdiff_t length) {
    // With 10 bytes, offset 4 and length -1, the count is 6. The `std::min` keeps the subtraction
    // from wrapping when the offset is past the end: offset 12 gives 0 here and is refused by the
    // next check.
    const std::size_t count = length == -1 ? bytes.size() - std::min(offset, bytes.size()) : length;
    if (offset > bytes.size() || length < -1 || count > bytes.size() - offset)
        throw std::out_of_range("offset, length");
    WriteItem(name, Bytes(bytes.begin() + offset, bytes.begin() + offset + count));
    // Keeps the revision the change is based on, which lets the store tell whether a later commit
    // is stale.
    Item item = GetItem(name).value_or(Item{{name}});
    // `TakeCommitAnswer` compares this time with the start of a commit to notice a save made
    // during the upload.
    item.timestamp = DateTime::UtcNow();
    item.isModified = true;
    item.sourceDescription = sourceDescription.value_or(DescribeDevice());
    Adopt(std::move(item));
}

void CloudWorkingCopy::Clear() {
    _items.clear();
    ItemFolder::Clear();
}

std::optional<CloudWorkingCopy::Item> CloudWorkingCopy::GetItem(const std::string& name) const {
    return HasItem(name) ? std::optional(_items.at(name)) : std::nullopt;
}

std::vector<CloudWorkingCopy::Item> CloudWorkingCopy::GetItems() const {
    std::vector<Item> all;
    for (const auto& [name, item] : _items) all.push_back(item);
    return all;
}

// `DateTime::MinValue` when there are no items.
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
    // Strictly greater: with data version 4 here, an item at 4 or below is accepted and one at 5
    // makes the whole copy incompatible, which stops updates from starting.
    return std::ranges::any_of(
        _items, [&](const auto& entry) { return entry.second.serverDataVersion > _dataVersion; });
}

}  // namespace gorath
