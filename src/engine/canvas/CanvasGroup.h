#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Fades everything on and below its object, and can take it all out of the pointer's way.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha() const { return ownAlpha; }
    void SetAlpha(float value) { ownAlpha = value; }

    bool takesPointer = true;

private:
    float ownAlpha = 1;
};

/// What all the groups on and above an object come to.
struct GroupState {
    static GroupState Above(const GameObject& object);
    /// This state with the object's own group, if it has one.
    GroupState With(const GameObject& object) const;
    /// This state with a group, which may be null.
    GroupState With(const CanvasGroup* group) const;

    float alpha = 1;
    bool takesPointer = true;
};

}  // namespace gorath
