/*
 * Tests how JSON documents become templates of objects, how those are copied into the world, and
 * what a newly loaded scene replaces, keeps or frees. The fixture registers a few small documents
 * by path, tests add their own, and loading goes through Resources, Instantiate or Scenes. Gadget
 * is the probe: its fields cover plain values, object references, a shared asset and an operation
 * call, so a test can read off what loading made of each. Scenes::Load takes effect with the next
 * Step, whereas Scenes::LoadNow needs none.
 */
#include <gmock/gmock.h>

#include "base/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/OperationCall.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

struct Recipe : Asset {
    static void Describe(Fields<Recipe>& fields) { fields.Add("eggs", &Recipe::eggs); }

    int eggs = 0;
};

// Describe leaves out onChanged and wokeAt, so a document cannot set them. wokeAt stays empty
// until Awake runs, which tells a template from a live object.
struct Gadget : Component {
    static void Describe(Fields<Gadget>& fields) {
        fields.Add("label", &Gadget::label);
        fields.Add("size", &Gadget::size);
        fields.Add("links", &Gadget::links);
        fields.Add("recipe", &Gadget::recipe);
        fields.Add("onPress", &Gadget::onPress);
        // Makes Grow callable by name from a document: {"call": "Grow", "with": 2} ends up as
        // Grow(2).
        fields.Operation("Grow", &Gadget::Grow);
    }

    void Grow(int by) { size += by; }
    // Keeps the position as it is at this moment, so a test can see that a copy is placed before
    // it wakes.
    void Awake() override { wokeAt = transform()->position(); }

    std::string label;
    int size = 0;
    std::vector<Ref<Transform>> links;
    std::shared_ptr<Recipe> recipe;
    OperationCall onPress;
    Event<> onChanged;
    std::optional<Vector3> wokeAt;
};
GORATH_REGISTER(Gadget);

class Templates : public WorldTest {
protected:
    Templates() {
        AddDocument("kit/cake", R"({"eggs": 3})");
        // The params are defaults that an include may replace. "<${text}>" puts a parameter inside
        // a string, while "$size" is the whole value and arrives as a number. "Icon" is found by
        // name although it lies two levels down.
        AddDocument("kit/button", R"({
            "params": {"text": "none", "size": 1},
            "Gadget": {"label": "<${text}>", "size": "$size", "links": ["Icon"], "recipe": "Kit/Cake"},
            "children": {"Frame": {"children": {"Icon": {}, "Shine": {}}}}})");
        // Includes the button twice. "Yes" replaces the parameters and adds a call aimed at its
        // parent, the panel. "No" keeps the defaults, moves the inner Icon and removes Shine by
        // setting it to null. The recipe written in place gives the panel a Recipe of its own.
        AddDocument("kit/panel", R"({
            "layer": "UI",
            "Gadget": {"links": ["No/Frame/Icon", "@kit/button"], "recipe": {"eggs": 5}},
            "children": {
                "Yes": {"include": "kit/button", "with": {"text": "yes", "size": 7},
                        "Gadget": {"onPress": {"call": "Grow", "target": "..", "with": 2}}},
                "No": {"include": "kit/button",
                       "children": {"Frame/Icon": {"position": [1, 2, 3]}, "Frame/Shine": null}}}})");
    }
};

TEST_F(Templates, IncludeOverrideAndResolveTheNearestName) {
    const auto panel = Resources::Load<Gadget>("Kit/Panel");
    const auto yes = panel->transform()->Find("Yes")->GetComponent<Gadget>();
    const auto no = panel->transform()->Find("No")->GetComponent<Gadget>();

    EXPECT_EQ(yes->label, "<yes>");
    EXPECT_EQ(yes->size, 7);
    EXPECT_EQ(no->label, "<none>");
    // Both included buttons contain an Icon, so this holds only if a name is looked up near the
    // object that uses it.
    EXPECT_EQ(no->links.at(0)->gameObject()->path(), "Panel/No/Frame/Icon");
    EXPECT_EQ(no->links.at(0)->localPosition(), (Vector3{1, 2, 3}));
    // Only the panel's root names a layer; the included Icon takes it over from there.
    EXPECT_EQ(no->links.at(0)->gameObject()->layer(), Layers::IndexOf("UI"));
    EXPECT_FALSE(no->transform()->FindDescendant("Shine"));
    // Compares pointers: both spellings of the path have to lead to one shared asset.
    EXPECT_EQ(no->recipe, Resources::Load<Recipe>("kit/cake"));
    EXPECT_EQ(panel->recipe->eggs, 5);
    EXPECT_FALSE(panel->wokeAt);
    // Three documents lie under kit, but the cake is no object, which leaves the button and the
    // panel.
    EXPECT_EQ(Resources::LoadAll<GameObject>("kit").size(), 2u);
}

TEST_F(Templates, ACopyRemapsInnerReferencesAndDropsSubscribers) {
    const auto first = Instantiate(Resources::Load<Gadget>("kit/panel"));
    first->size = 10;
    first->onChanged.Connect([] {});

    const auto second = Instantiate(first, Vector3{4, 0, 0}, Quaternion::identity);
    // The call's target was written as "..", and in the copy it must mean the copy's own root:
    // second goes from 10 to 12 while first stays at 10.
    second->transform()->Find("Yes")->GetComponent<Gadget>()->onPress();

    EXPECT_EQ(second->wokeAt, (Vector3{4, 0, 0}));
    EXPECT_EQ(second->size, 12);
    EXPECT_EQ(first->size, 10);
    EXPECT_EQ(second->links.at(0), second->transform()->Find("No/Frame/Icon"));
    // This link leads out of the copied tree, so it still points at the shared template, unlike
    // the one to the inner Icon.
    EXPECT_EQ(second->links.at(1), Resources::Load<Transform>("kit/button"));
    EXPECT_TRUE(second->onChanged.empty());
}

TEST_F(Templates, MistakesNameTheirFileObjectAndField) {
    // One document with five mistakes. Each is reported by itself and reading goes on, so the
    // valid size after them still arrives as 4.
    AddDocument("hand", R"({"name": "Hand", "children": {"Slot0": {"Gadgte": {},
        "Gadget": {"links": ["Icno"], "sise": 1, "recipe": "pie", "onPress": "Jump", "size": 4}}}})");
    ExpectError(R"(hand.yaml: Hand/Slot0: Gadget.links[0]: no object "Icno")");
    ExpectError("Hand/Slot0: Gadget.sise: ");
    ExpectError(R"(Gadget.recipe: no Recipe "pie")");
    ExpectError(R"(Gadget.onPress: no operation "Jump")");
    ExpectError("Hand/Slot0: Gadgte: no such component");
    EXPECT_EQ(Resources::LoadTemplate("hand")->GetComponentInChildren<Gadget>()->size, 4);

    AddDocument("loop", R"({"children": {"Inner": {"include": "loop"}}})");
    ExpectError("loop includes itself");
    EXPECT_FALSE(Resources::LoadTemplate("loop"));
    EXPECT_FALSE(ContentFiles::Read("../CMakeCache.txt"));
}

TEST_F(Templates, ScenesReplaceAllButKeptRoots) {
    AddDocument("scenes/one", R"({"children": {"A": {}, "Kept": {}}})");
    AddDocument("scenes/two", R"({"children": {"B": {"Gadget": {"links": ["C"]}}, "C": {}}})");
    Scenes::LoadNow("One");
    GameObject::Find("Kept")->KeepAcrossLoads();

    const auto load = Scenes::LoadInBackground("Two");
    // Holds back the finished load: five frames pass without it being done or any of its objects
    // appearing.
    load->allowActivation = false;
    Step(5);
    EXPECT_FALSE(load->isDone || GameObject::Find("B"));

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && GameObject::Find("Kept") && !GameObject::Find("A"));
    // C is another root beside B, not a child of it, so the search for a name also has to reach
    // the scene's other roots.
    EXPECT_EQ(FindComponent<Gadget>()->links.at(0), GameObject::Find("/C")->transform());

    Scenes::Load("One", SceneMode::Additive);
    Step();
    EXPECT_TRUE(GameObject::Find("A") && GameObject::Find("B"));
    EXPECT_EQ(Scenes::activeName(), "Two");
}

TEST_F(Templates, AReplacingSceneLetsGoOfAssetsThatOnlyTheCacheHolds) {
    AddDocument("kit/pie", R"({"eggs": 2})");
    AddDocument("kit/tart", R"({"eggs": 4})");
    AddDocument("scenes/field", R"({"children": {"Stand": {"Gadget": {"recipe": "kit/pie"}}}})");
    AddDocument("scenes/lobby", R"({"children": {"Hall": {}}})");
    Scenes::LoadNow("Field");
    const auto button = Resources::Load<Gadget>("kit/button");
    // Weak pointers watch without holding. Pie is shared by the Stand's Gadget and the cache, so
    // it can go once the replacing scene has removed the Stand.
    const std::weak_ptr<Recipe> pie = FindComponent<Gadget>()->recipe;
    const std::weak_ptr<Recipe> tart = Resources::Load<Recipe>("kit/tart");
    const std::shared_ptr<Recipe> held = Resources::Load<Recipe>("kit/tart");
    Step();

    // Only a replacing scene lets go, and only of what nothing else shares.
    Scenes::Load("Lobby", SceneMode::Additive);
    Step();
    EXPECT_FALSE(pie.expired());
    Scenes::Load("Lobby");
    Step();
    EXPECT_TRUE(pie.expired());
    EXPECT_EQ(tart.lock(), held);
    // A pinned template stays, and so does what its fields share.
    ASSERT_TRUE(button);
    EXPECT_EQ(button->recipe, Resources::Load<Recipe>("kit/cake"));

    // What went loads again as it was.
    EXPECT_EQ(Resources::Load<Recipe>("kit/pie")->eggs, 2);
}

/// Keeps a template the way a controller keeps prepared models, outside any field table.
struct ModelShelf {
    TemplatePin<Gadget> panel;
};

TEST_F(Templates, AReplacingSceneFreesTheTemplatesThatNothingHolds) {
    AddDocument("kit/left", R"({"Gadget": {"links": ["@kit/right"]}})");
    AddDocument("kit/right", R"({"Gadget": {"links": ["@kit/left"]}})");
    AddDocument("kit/stool", R"({"Gadget": {"size": 2}})");
    AddDocument("kit/table", R"({"Gadget": {"size": 3}})");
    AddDocument("scenes/field", R"({"children": {
        "Seat": {"Gadget": {"links": ["@kit/stool"]}},
        "Stand": {"Gadget": {"links": ["@kit/table"]}}}})");
    AddDocument("scenes/lobby", R"({"children": {"Hall": {}}})");
    Scenes::LoadNow("Field");
    auto shelf = std::make_unique<ModelShelf>(Resources::Load<Gadget>("kit/panel"));
    // ref() keeps only a Ref, which does not hold the template; what LoadTemplate returned is gone
    // at the end of the statement. These Refs therefore turn false when their templates are freed.
    const Ref<GameObject> button = Resources::LoadTemplate("kit/button").ref();
    const Ref<GameObject> left = Resources::LoadTemplate("kit/left").ref();
    const std::weak_ptr<const void> leftHold = Resources::LoadTemplate("kit/left").holder();
    const Ref<GameObject> stool = Resources::LoadTemplate("kit/stool").ref();
    const Ref<GameObject> table = Resources::LoadTemplate("kit/table").ref();
    GameObject::Find("Stand")->KeepAcrossLoads();
    // Set by code rather than read from the scene.
    GameObject::Find("Stand")->GetComponent<Gadget>()->links.push_back(
        Resources::Load<Transform>("kit/right").ref());
    const std::weak_ptr<Recipe> panelRecipe = shelf->panel->recipe;

    Scenes::Load("Lobby", SceneMode::Additive);
    Step();
    EXPECT_TRUE(stool);
    Scenes::Load("Lobby");
    Step();
    // Held by the pin, and the button through the panel's reference to it.
    ASSERT_TRUE(shelf->panel);
    EXPECT_EQ(shelf->panel->recipe->eggs, 5);
    EXPECT_TRUE(button);
    // Named by the fields of an object that stayed, and the left through the right.
    EXPECT_TRUE(table && left);
    // The kept Stand still names the table, so loading it again must give the same object and not
    // a second one.
    EXPECT_EQ(Resources::LoadTemplate("kit/table"), table.get());
    // Named only by an object of the old scene.
    EXPECT_FALSE(stool);
    EXPECT_EQ(Resources::Load<Gadget>("kit/stool")->size, 2);

    // Takes away the last holds from outside: the pin on the panel, and the kept Stand's links to
    // the table and to right. Nothing is freed until the next replacing scene.
    shelf.reset();
    GameObject::Find("Stand")->GetComponent<Gadget>()->links.clear();
    Scenes::Load("Lobby");
    Step();
    // Templates that only name each other hold nothing, and go whole, holds and all.
    EXPECT_FALSE(button || left || table);
    EXPECT_TRUE(leftHold.expired());
    EXPECT_TRUE(panelRecipe.expired());
    // What went loads again the same.
    const auto panel = Resources::Load<Gadget>("kit/panel");
    EXPECT_EQ(panel->recipe->eggs, 5);
    EXPECT_EQ(panel->links.at(1), Resources::Load<Transform>("kit/button"));
    EXPECT_EQ(panel->transform()->Find("Yes")->GetComponent<Gadget>()->label, "<yes>");
}

}  // namespace
}  // namespace gorath
