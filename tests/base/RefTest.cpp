/*
 * Checks that a Ref follows the life of one object and not its address.
 */
#include "base/Ref.h"

#include <gtest/gtest.h>

#include <optional>

namespace gorath {
namespace {

struct Target {
    virtual ~Target() = default;
    int health = 3;
};

struct Tower : Target, Tracked {};

TEST(Ref, DiesWithItsObjectEvenWhenTheAddressIsReused) {
    std::optional<Tower> tower(std::in_place);
    const Tower copy = *tower;
    const Ref<const Tower> ofCopy = &copy;
    const Ref<Target> byInterface = static_cast<Target*>(&*tower);
    EXPECT_EQ(byInterface.As<Tower>()->health, 3);

    // Destroys the tower and builds another in the same storage, so the address alone would still
    // look right.
    tower.emplace();
    EXPECT_FALSE(byInterface);
    EXPECT_THROW(byInterface->health = 0, MissingReference);
    // The copy is an object of its own and is still alive.
    EXPECT_TRUE(ofCopy);
}

}  // namespace
}  // namespace gorath
