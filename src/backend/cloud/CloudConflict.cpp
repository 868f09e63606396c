#include "backend/cloud/CloudWorkingCopy.h"

namespace gorath {

CloudWorkingCopy::Item CloudWorkingCopy::Conflict::Rebased() const {
    Item item = _mine;
    item.revision = _theirs.revision;
    item.isModified = true;
    item.isOutOfDate = false;
    item.serverDataVersion = _theirs.dataVersion;
    return item;
}

void CloudWorkingCopy::Conflict::ResolveUsingMine() {
    _resolution = Rebased();
    _resolution->bytesAreSaved = true;
    _resolveMethod = ConflictResolution::UsingMine;
}

void CloudWorkingCopy::Conflict::ResolveUsingTheirs() {
    _resolution = Item{_theirs, _theirs.dataVersion, false};
    _resolveMethod = ConflictResolution::UsingTheirs;
}

void CloudWorkingCopy::Conflict::ResolveWith(Bytes data) {
    _resolution = Rebased();
    _resolution->timestamp = DateTime::UtcNow();
    _resolution->bytesAreSaved = false;
    _resolution->_getBytesFunction = [data = std::move(data)](const std::string&) { return data; };
    _resolveMethod = ConflictResolution::UsingCustom;
}

}  // namespace gorath
