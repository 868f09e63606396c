#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class Label;

/// A fact of the diagnostics screen: its title and its value.
class SecretScreenListCell : public Component {
public:
    static void Describe(Fields<SecretScreenListCell>& fields);

    void SetCell(const std::string& title, const std::string& info);

private:
    Ref<Label> _lblTitle;
    Ref<Label> _lblInfo;
};

/// A section title of the diagnostics screen's list.
class TextCellSecretScreenList : public Component {
public:
    static void Describe(Fields<TextCellSecretScreenList>& fields);

    void SetCell(const std::string& header);

private:
    Ref<Label> _lblText;
};

}  // namespace gorath
