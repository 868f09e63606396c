/*
 * A pooled name label that UIUnitManager shows, moves through its follower and hides again.
 */
#pragma once

#include "foundation/pools/Poolable.h"

namespace gorath {

class Text;
class UIFollowWorldObject;
class UnitController;

/// The name above a developer's unit.
class UIUnitNameText : public Poolable {
public:
    static void Describe(Fields<UIUnitNameText>& fields);

    void Show(UnitController& unit);
    void Hide();

    Ref<UIFollowWorldObject> follower;
    // Null after Hide; Start clears the text only while this is null.
    Ref<UnitController> unitController;

private:
    void Start() override;

    Ref<Text> text;
};

}  // namespace gorath
