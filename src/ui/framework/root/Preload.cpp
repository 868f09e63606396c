/*
 * Looks class names up in the type registry and skips those not registered, so the result can be
 * shorter than the list.
 */
#include "ui/framework/root/Preload.h"

#include "base/reflect/TypeInfo.h"

namespace gorath {

std::vector<const TypeInfo*> ClassesToPreload(std::span<const std::string_view> names) {
    std::vector<const TypeInfo*> classes;
    for (const std::string_view name : names) {
        if (const TypeInfo* type = TypeRegistry::Find(name)) classes.push_back(type);
    }
    return classes;
}

}  // namespace gorath
