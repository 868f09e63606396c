#pragma once

#include <string>

#include "base/Ref.h"

namespace gorath {
class GameObject;
}

namespace gorath::drive {

enum class ExhibitKind { None, Model, Effect, Interface };

/// What the template at `path` is, by its folder and by what it holds.
ExhibitKind KindOfExhibit(const std::string& path);

/// A copy of a template, on show for as long as this lives. Only the parts that draw, move and lay
/// out are kept: the game's own components would look for a match or a player that is not there.
class Exhibit {
public:
    /// `stand` is a template whose last descendant the copy is put under; it may be empty.
    Exhibit(const std::string& path, const std::string& stand);
    ~Exhibit();
    Exhibit(const Exhibit&) = delete;
    Exhibit& operator=(const Exhibit&) = delete;

    /// Switches it on, and starts its particles and animators.
    void Show();

    Ref<GameObject> subject;

private:
    Ref<GameObject> root;
};

}  // namespace gorath::drive
