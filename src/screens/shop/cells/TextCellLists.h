#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Label;
class ScrollView;
class Widget;
struct DeckHeader;

/// The title row of a section in a list of the deck: as wide as the list, with the section's title.
class TextCellListTitle : public Component {
public:
    static void Describe(Fields<TextCellListTitle>& fields);

    /// Once, on a new row: takes the width of the list's panel.
    void Init(ScrollView* scrollView);
    /// Shows the header's title as it stands.
    void SetCell(const DeckHeader& dataObject);

private:
    Ref<Label> _lblTitle;
    Ref<Widget> _widget;
};

/// The title row of the unit list.
class TextCellUnitsList : public TextCellListTitle {
public:
    static void Describe(Fields<TextCellUnitsList>& fields);
};

/// The title row of the spell list.
class TextCellSpellsList : public TextCellListTitle {
public:
    static void Describe(Fields<TextCellSpellsList>& fields);
};

/// The title row of the ancient unit list.
class TextCellAncientsList : public TextCellListTitle {
public:
    static void Describe(Fields<TextCellAncientsList>& fields);
};

}  // namespace gorath
