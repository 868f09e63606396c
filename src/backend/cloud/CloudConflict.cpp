#include "backend/cloud/CloudConflict.h"

namespace gorath {

void ICloudConflict::ResolveUsingMine() {
    chosen = mine;
    chosen->revision = theirs.revision;
    chosen->isModified = true;
    chosen->isOutOfDate = false;
    method = ConflictResolution::UsingMine;
}

void ICloudConflict::ResolveUsingTheirs() {
    chosen = theirs;
    method = ConflictResolution::UsingTheirs;
}

void ICloudConflict::ResolveWith(Bytes data) {
    ResolveUsingMine();
    chosen->timestamp = DateTime::UtcNow();
    chosen->getBytesFunction = [data = std::move(data)](const std::string&) { return data; };
    method = ConflictResolution::UsingCustom;
}

}  // namespace gorath
