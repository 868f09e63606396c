/*
 * Makes a module from its template and runs `Init` before handing it over; each call makes a new
 * one and keeps no record of it.
 */
#include "ui/framework/root/UIScreen.h"

#include "base/reflect/Fields.h"
#include "ui/framework/assets/Resource.h"

namespace gorath {

void UIScreen::Describe(Fields<UIScreen>& fields) {
    fields.Base<UIModule>();
}
GORATH_REGISTER(UIScreen);

Ref<UIModule> UIScreen::CreateModule(const TypeInfo& type, const GameObject* parent,
                                     std::string_view templateName) {
    const Ref<UIModule> created = Resource::Create(type, parent, templateName).As<UIModule>();
    created->Init();
    return created;
}

}  // namespace gorath
