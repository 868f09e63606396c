#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflect/Fields.h"
#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

/// Keeps one instance of each global module for each of its templates.
class GlobalModuleManager {
public:
    explicit GlobalModuleManager(GameObject* anchor) : globalModuleAnchor(anchor) {}

    /// The module, made and initialised if need be, at the origin of `parent` or else of the
    /// anchor. It is not shown.
    template <class T>
    Ref<T> CreateGlobalModule(const GameObject* parent = nullptr,
                              std::string_view templateName = {}) {
        return CreateGlobalModule(TypeOf<T>(), parent, templateName).template As<T>();
    }
    Ref<GlobalUIModule> CreateGlobalModule(const TypeInfo& type, const GameObject* parent = nullptr,
                                           std::string_view templateName = {});

    void Preload();
    void ClearStack();
    /// Forgets and destroys one module.
    void ClearGlobalModule(GlobalUIModule& module);

private:
    struct Entry {
        const TypeInfo* type;
        std::string templateName;
        Ref<GlobalUIModule> instance;
    };

    Ref<GlobalUIModule> Find(const TypeInfo& type, std::string_view templateName) const;

    Ref<GameObject> globalModuleAnchor;
    /// Keyed by the class and the template name as a pair rather than by the two run together, so
    /// that a class whose name ends like another's with its template can never take its place.
    std::vector<Entry> globalmodules;
    static constexpr std::array<std::string_view, 2> preload{"FancySpinningBackground",
                                                             "MysteryBoxCelebration"};
};

}  // namespace gorath
