/*
 * Checks the small collection helpers with short lists whose results can be worked out by hand.
 * Much of it concerns edges: empty containers, positions past the end, unknown names and missing
 * keys, where some calls answer with a default and others throw.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/ExtensionMethods.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/collections/CustomSerializableDictionary.h"
#include "foundation/collections/MiscExtensions.h"
#include "foundation/collections/QVTools.h"
#include "foundation/collections/VCollection.h"
#include "foundation/lists/ListAdapter.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using CollectionsTest = WorldTest;

GORATH_NAMED_ENUM(Fruit, Apple, Pear);

TEST_F(CollectionsTest, TheBattleShuffleOnlyRotatesThreeWhereTheFairOneReachesEveryOrder) {
    std::set<std::vector<int>> battle, fair;
    // Enough rounds that a shuffle giving all six orders the same chance would practically never
    // miss one.
    for (int i = 0; i < 200; ++i) {
        std::vector list{0, 1, 2};
        // Returns a shuffled copy; list must stay 0, 1, 2, because the rotations expected below
        // start from it.
        fair.insert(CollectionExtensions::Shuffle(list));
        QVTools::ShuffleList(list);
        battle.insert(list);
    }
    // The set sorts its contents, so the order here is fixed. The unrotated list never turns up.
    EXPECT_THAT(battle, ElementsAre(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));
    EXPECT_EQ(fair.size(), 6u);
}

TEST_F(CollectionsTest, ListHelpers) {
    std::vector<int> list;
    for (const int number : {13, 21, 11, 12}) CollectionExtensions::AddSorted(list, number);
    // Position 4 is one past the end of four items, and the list stays as it was.
    ExtensionMethods::SwitchPlaces(list, 0, 4);
    EXPECT_THAT(list, ElementsAre(11, 12, 13, 21));
    // Keeps the first item for each key: 11, 12 and 13 share the key 1, and 21 has the key 2.
    EXPECT_THAT(ExtensionMethods::DistinctBy(list, [](int n) { return n / 10; }),
                ElementsAre(11, 21));
    EXPECT_EQ(MiscExtensions::ToEnum("Pear", Fruit::Apple), Fruit::Pear);
    // Names are matched by case, and an unknown one gives the fallback.
    EXPECT_EQ(MiscExtensions::ToEnum("pear", Fruit::Apple), Fruit::Apple);
}

TEST_F(CollectionsTest, QueueAndStackAnswerWithNothingWhenEmpty) {
    VQueue<int> queue;
    VStack<int> stack;
    for (const int number : {1, 2}) queue.Enqueue(number), stack.Push(number);
    // Braces evaluate from left to right, so the third call is the one that meets an empty queue
    // and gives 0.
    EXPECT_THAT((std::vector{queue.Dequeue(), queue.Dequeue(), queue.Dequeue()}),
                ElementsAre(1, 2, 0));
    EXPECT_THAT((std::vector{stack.Pop(), stack.Pop(), stack.Pop()}), ElementsAre(2, 1, 0));
}

TEST_F(CollectionsTest, ADictionaryFallsBackOnlyWhenAskedTo) {
    // The dictionary takes its text key from GetIdentifier, which is why the entry is found as
    // "gold".
    struct Gold {
        std::string GetIdentifier() const { return "gold"; }
    };
    CustomSerializableDictionary<Gold, int> prices(7);
    prices.Add(Gold{}, 3);
    EXPECT_EQ(prices["gold"], 3);
    EXPECT_EQ(prices.GetOrFallback("silver"), 7);
    // The fallback is listed along with the entries, ahead of them.
    EXPECT_THAT(prices.Keys(), ElementsAre("", "gold"));
    EXPECT_THAT(prices.Values(), ElementsAre(7, 3));
    // Compares key and value together: gold is there, but at 3 instead of 7.
    EXPECT_FALSE(prices.Contains("gold", 7));
    EXPECT_THROW(prices["silver"], std::out_of_range);
    EXPECT_THROW(prices.Add("gold", 4), std::invalid_argument);
}

TEST_F(CollectionsTest, AnAdapterEditsTheCallersList) {
    struct Adapter : ListAdapter<int> {
        using ListAdapter::ListAdapter;
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> row, int,
                                                bool) override {
            return row;
        }
    };
    std::vector<int> list;
    Adapter adapter(list);
    // Removing from an empty list is ignored, whereas the same position throws below once the list
    // holds three items.
    adapter.RemoveItemAt(3);
    adapter.AddMany({1, 2, 1});
    adapter.Insert(3, 4);
    // Removes only the first match: 1, 2, 1, 4 becomes 2, 1, 4.
    adapter.RemoveItem(1);
    EXPECT_THAT(list, ElementsAre(2, 1, 4));
    EXPECT_THROW(adapter.RemoveItemAt(3), std::out_of_range);
}

}  // namespace
}  // namespace gorath
