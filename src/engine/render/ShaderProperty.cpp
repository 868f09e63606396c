#include "engine/render/ShaderProperty.h"

#include <functional>
#include <map>
#include <vector>

namespace gorath {

namespace {

/// Only ever grows, so an id means the same in every world. Id 0 is the empty name.
struct NameTable {
    std::map<std::string, int, std::less<>> ids{{"", 0}};
    std::vector<std::string> names{""};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    NameTable& table = Table();
    auto found = table.ids.find(name);
    if (found == table.ids.end()) {
        found = table.ids.emplace(name, int(table.names.size())).first;
        table.names.emplace_back(name);
    }
    id = found->second;
}

ShaderProperty ShaderProperty::tiling() const {
    return Table().names.at(id) + "_ST";
}

}  // namespace gorath
