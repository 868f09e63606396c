/*
 * Holds the table of reward kinds against what it must agree with: the item classes in the type
 * registry, the reward types of the service, and the prefabs and pages of the celebration. Each
 * test walks one side in full and looks up the other, so a kind that was added in one place only
 * fails here.
 */
#include <map>
#include <memory>
#include <string>

#include "base/reflect/Enum.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "service/records/WireEnums.h"
#include "service/rewards/RewardItem.h"
#include "service/rewards/RewardKind.h"
#include "support/game/MenuTest.h"
#include "ui/framework/assets/Resource.h"

namespace gorath {
namespace {

/// A fresh item of a class that the type table can make.
std::shared_ptr<RewardItem> Make(const TypeInfo& type) {
    // The type table makes an untyped object, and Upcast finds the RewardItem inside it, which may
    // lie at another address. The returned pointer shares ownership with `made`, so the object is
    // still destroyed as the class it was created as.
    const std::shared_ptr<void> made = type.create();
    auto* item = static_cast<RewardItem*>(type.Upcast(made.get(), TypeOf<RewardItem>()));
    return {made, item};
}

/// The kinds of reward item that data may name.
std::vector<const TypeInfo*> RegisteredKinds() {
    std::vector<const TypeInfo*> kinds;
    for (const TypeInfo* type : TypeRegistry::All()) {
        // RewardItem itself is left out, being the base and not a kind.
        if (type->IsA(TypeOf<RewardItem>()) && type != &TypeOf<RewardItem>()) kinds.push_back(type);
    }
    return kinds;
}

TEST(RewardKindTest, EveryKindOfItemHasOneRowAndEveryRowAKindOfItem) {
    const std::vector<const TypeInfo*> registered = RegisteredKinds();
    // With an empty registry the loop below would pass without checking anything.
    ASSERT_FALSE(registered.empty());
    for (const TypeInfo* type : registered) {
        ASSERT_TRUE(type->create) << type->name;
        const std::shared_ptr<RewardItem> item = Make(*type);
        const RewardKind* kind = RewardKindOf(*item);
        ASSERT_TRUE(kind) << type->name << " has no row";
        const RewardItem& made = *item;
        EXPECT_EQ(kind->item, typeid(made)) << type->name;
    }
    // The loop above proved that each registered class has a row, so equal sizes mean that no row
    // is left over. For classes A, B and C, an extra row D gives 4 names against 3, while a second
    // row for C keeps the size at 3 but gives C a count of 2.
    std::map<std::string, int> rows;
    for (const RewardKind& kind : RewardKinds()) ++rows[TypeName(kind.item)];
    EXPECT_EQ(rows.size(), registered.size()) << "a row for a class that data cannot name";
    for (const auto& [name, count] : rows) EXPECT_EQ(count, 1) << name;
}

// The service's kinds arrive by name; one that no row takes would be dropped on the way in.
TEST(RewardKindTest, EveryKindOfTheServiceIsTakenByOneRowAndComesBackAsItself) {
    for (const dto::Common::RewardType type : EnumValues<dto::Common::RewardType>()) {
        SCOPED_TRACE(EnumName(type));
        int taken = 0;
        for (const RewardKind& kind : RewardKinds()) {
            // One class may serve several wire kinds, so `matches` has to tell them apart by the
            // state of the item that `make` built.
            for (const RewardWireKind& wire : kind.wire) {
                if (wire.type != type) continue;
                ++taken;
                const std::shared_ptr<RewardItem> item = wire.make();
                ASSERT_TRUE(item);
                const RewardItem& made = *item;
                EXPECT_EQ(typeid(made), kind.item);
                EXPECT_TRUE(wire.matches(*item));
                // No other kind of the same class claims the item.
                for (const RewardWireKind& other : kind.wire)
                    EXPECT_EQ(other.matches(*item), other.type == type) << EnumName(other.type);
            }
        }
        // A count of 0 means that no row takes the type, 2 that two entries claim it.
        EXPECT_EQ(taken, 1);
        ASSERT_TRUE(RewardWireKindOf(type));
        EXPECT_EQ(RewardWireKindOf(type)->type, type);
    }
}

class RewardKindContentTest : public MenuTest {};

// A kind without a model or a page in the celebration would silently not be celebrated; one that
// is not celebrated on purpose says why.
TEST_F(RewardKindContentTest, EveryCelebratedKindHasItsModelAndItsPage) {
    // Held until the end of the test, because `pages` refers into the component of this prefab.
    const TemplatePin<GameObject> module = Resource::LoadPrefabForType<MysteryBoxCelebration>();
    ASSERT_TRUE(module);
    auto& pages = module->GetComponent<MysteryBoxCelebration>()->CelebrationObjects;
    for (const RewardKind& kind : RewardKinds()) {
        SCOPED_TRACE(TypeName(kind.item));
        // A kind that gives a reason here needs no model, sound or page, and must not name a page.
        if (!kind.notCelebrated.empty()) {
            EXPECT_TRUE(kind.page.empty()) << "a page for a kind that is not celebrated";
            continue;
        }
        ASSERT_FALSE(kind.model.empty());
        EXPECT_TRUE(kind.moveTo) << "no sound as it moves in";
        EXPECT_TRUE(Resource::LoadPrefabForType<MysteryBoxItem>(kind.model)) << kind.model;
        // The row names its page as text, looked up by reflection among the fields of `pages`, so
        // the compiler cannot notice a wrong name.
        const BoundField page =
            TypeOf<MysteryBoxCelebration::MysteryBoxCelebrationObjects>().FindField(&pages,
                                                                                    kind.page);
        const auto* object = page.As<MysteryBoxCelebrationObject>();
        ASSERT_TRUE(object) << "no page " << kind.page;
        EXPECT_TRUE(object->layoutPrefab) << kind.page << " has no layout";
    }
}

}  // namespace
}  // namespace gorath
