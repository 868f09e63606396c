/*
 * Turns a YAML table of sounds into two JSON documents, one of definitions and one of clip paths.
 * BakeSoundDefinitions walks setKinds and has a single DefinitionWriter build the records, from
 * whole sets down to clip references. The writer collects clip paths as it meets them, and the
 * references hold indices into that collection, so both documents must come from the same writer.
 * A sound or piece of music that can't be found fails at the node that names it.
 */
#include "bake/sound/Definitions.h"

#include <algorithm>
#include <map>

#include "bake/Job.h"
#include "bake/sound/Recipes.h"

namespace gorath::bake {
namespace {

/// One list of the document, and the member by which each of its sets names its owner.
struct SetKind {
    const char* list;
    const char* type;
    const char* owner = nullptr;
    const char* ownerType = nullptr;
    const char* ownerId = nullptr;
};

// Sets are baked in this order, so it also decides the library numbers: clips first met in the
// main menu get the lowest.
constexpr SetKind setKinds[] = {
    {"mainMenu", "MainMenuAudio"},
    {"goraths", "GorathAudio", "gorath", "GorathReference", "gorathID"},
    {"units", "UnitAudio", "unit", "UnitReference", "orbID"},
    {"spells", "SpellAudio", "spell", "SpellReference", "orbID"},
    {"coreGame", "CoreGameAudio"},
};

Node Record(const char* type) {
    return Node::Map({{"$type", type}});
}

class DefinitionWriter {
public:
    explicit DefinitionWriter(Job& job) : job(job) {}

    Node Sets(const SetKind& kind, const Node& source) {
        // Without an owner there is just one set, written as a bare map, but it still goes out as
        // a list of one.
        if (!kind.owner) return Node::List({Set(kind, source)});
        std::vector<Node> sets;
        for (const Node& set : source.AsList()) sets.push_back(Set(kind, set));
        return Node::List(std::move(sets));
    }

    // Complete only once every set has been baked, since References adds to `library` along the
    // way.
    Node Library() const {
        const Node clips = Node::List({library.begin(), library.end()});
        return Node::Map({{"GorathAudioLibrary", Node::Map({{"clips", clips}})}});
    }

private:
    Node Set(const SetKind& kind, const Node& source) {
        Node set = Record(kind.type);
        if (kind.owner) {
            Node owner = Record(kind.ownerType);
            owner.Set(kind.ownerId, source.At("id"));
            set.Set(kind.owner, owner);
        }
        for (const auto& [name, value] : source.AsMap()) {
            if (name == "id") continue;
            set.Set(name, value.IsList() ? Definitions(value) : Definition(value));
        }
        return set;
    }

    Node Definitions(const Node& source) {
        std::vector<Node> definitions;
        for (const Node& item : source.AsList()) definitions.push_back(Definition(item));
        return Node::List(std::move(definitions));
    }

    /// A bare name stands for {sound: name}.
    Node Definition(const Node& source) {
        Node definition = Record("AudioClipData");
        if (source.IsText()) {
            AddSound(definition, source);
            return definition;
        }
        source.AllowOnly("sound volume pitch delay isMusic");
        AddSound(definition, source.At("sound"));
        for (const auto& [name, value] : source.AsMap()) {
            if (name != "sound") definition.Set(name == "pitch" ? "picth" : name, value);
        }
        return definition;
    }

    void AddSound(Node& definition, const Node& name) {
        if (name.AsText().starts_with("music/")) {
            const std::string path = "audio/" + name.AsText();
            // Only the presence of the YAML file is checked; its path without the extension
            // becomes the one clip.
            if (!job.Exists(path + ".yaml")) name.Fail("no such music");
            definition.Set("clips", References({path}));
            definition.Set("looping", true);
            definition.Set("isMusic", true);
        } else {
            const std::string path = "audio/sounds/" + name.AsText();
            const Node& recipe = FindRecipe(path, name);
            definition.Set("clips", References(ClipsOfRecipe(path, recipe)));
            // `loop` counts by being there, whatever its value.
            if (recipe.Find("loop")) definition.Set("looping", true);
        }
    }

    // The last slash parts the bank from the recipe: "ui/click" arrives as "audio/sounds/ui/click"
    // and is looked up as "click" in "audio/sounds/ui.yaml". Banks are kept, so each file is read
    // once, and a missing one is remembered as an empty Node. The returned reference stays valid
    // while more banks are added, because a std::map doesn't move its elements.
    const Node& FindRecipe(const std::string& path, const Node& name) {
        const std::size_t slash = path.rfind('/');
        const std::string bank = path.substr(0, slash) + ".yaml";
        if (!banks.contains(bank)) banks[bank] = job.Exists(bank) ? job.ReadYaml(bank) : Node();
        const Node* recipe = banks[bank].Find(path.substr(slash + 1));
        if (!recipe) name.Fail("no sound \"" + name.AsText() + "\"");
        return *recipe;
    }

    Node References(const std::vector<std::string>& clips) {
        std::vector<Node> references;
        for (const std::string& clip : clips) {
            const auto index = std::ranges::find(library, clip) - library.begin();
            // A search that finds nothing gives the size of the library, which is just the index
            // the new clip then takes: with two paths held, a third gets 2, and finds 2 again next
            // time.
            if (index == std::ssize(library)) library.push_back(clip);
            Node& reference = references.emplace_back(Record("AudioClipReference"));
            reference.Set("libraryIndex", static_cast<int>(index));
            reference.Set("path", clip);
        }
        return Node::List(std::move(references));
    }

    Job& job;
    std::map<std::string, Node> banks;
    std::vector<std::string> library;
};

}  // namespace

void BakeSoundDefinitions(Job& job) {
    const Node source = job.ReadYaml(job.source());
    source.AllowOnly("shared mainMenu goraths units spells coreGame");
    DefinitionWriter writer(job);
    Node document = Record("StaticGameAudioData");
    for (const SetKind& kind : setKinds) {
        document.Set(kind.list, writer.Sets(kind, source.At(kind.list)));
    }
    job.Write(job.stem() + ".json", document.ToJson());
    job.Write(job.stem() + "_library.json", writer.Library().ToJson());
}

}  // namespace gorath::bake
