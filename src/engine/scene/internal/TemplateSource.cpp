/*
 * Composes one template out of content files into a tree of TemplateNode. Include loads a
 * document, puts the arguments into a copy and hands it to Apply, which first applies that
 * document's own includes and then lays its members and children over the result, so the including
 * file has the last word. Apply and Include call each other down the chain of includes. A
 * structural fault travels up as a JsonError, gaining its place on the way, and ComposeTemplate
 * logs it and returns nothing.
 */
#include "engine/scene/internal/TemplateSource.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/reflect/TypeInfo.h"
#include "engine/scene/ContentFiles.h"

namespace gorath {
namespace {

/// Objects merge member by member and null removes one; anything else replaces.
void Merge(Json& target, const Json& patch) {
    // A patch that names another "$type" replaces the value whole, since merging would leave
    // fields of the old class behind.
    const bool changesClass =
        patch.Find("$type") && target.Find("$type") && patch.At("$type") != target.At("$type");
    if (!target.isObject() || !patch.isObject() || changesClass) {
        target = patch;
        return;
    }
    // For example, {a: 1, b: 2} patched with {b: null, c: 3} becomes {a: 1, c: 3}.
    for (const auto& [key, value] : patch.AsObject()) {
        if (value.isNull()) {
            target.Remove(key);
        } else {
            Merge(target[key], value);
        }
    }
}

/// Replaces a value "$name" by that parameter, and "${name}" inside a text by its text.
void Substitute(Json& json, const Json& parameters) {
    if (json.isArray()) {
        for (Json& element : json.AsArray()) Substitute(element, parameters);
    } else if (json.isObject()) {
        for (Json::Member& member : json.AsObject()) Substitute(member.value, parameters);
    } else if (json.isText() && json.AsText().find('$') != std::string::npos) {
        std::string text = json.AsText();
        for (const auto& [name, value] : parameters.AsObject()) {
            // A text that is nothing but the mark takes the parameter with its type. With size =
            // 3, "$size" becomes the number 3, while "box${size}" becomes the text "box3".
            if (text == "$" + name) {
                json = value;
                return;
            }
            const std::string mark = "${" + name + "}";
            const std::string filling = value.isText() ? value.AsText() : value.ToString();
            // The search goes on behind the inserted text, so a value that contains its own mark
            // cannot loop forever.
            for (auto at = text.find(mark); at != text.npos;
                 at = text.find(mark, at + filling.size())) {
                text.replace(at, mark.size(), filling);
            }
        }
        json = std::move(text);
    }
}

class Composer {
public:
    const Json* Document(const std::string& path) {
        // A file that could not be read is remembered as empty and not tried again. The pointers
        // returned stay good while includes add documents, because a std::map does not move its
        // entries.
        const auto [entry, isNew] = documents.try_emplace(path);
        if (isNew) entry->second = ContentFiles::ReadJson(path);
        return entry->second ? &*entry->second : nullptr;
    }

    void Include(TemplateNode& node, std::string_view written, const Json* arguments) {
        const std::string path = ContentFiles::Normalise(written);
        // Only the current chain counts: two children may include the same file, but a file may
        // not be reached from within itself.
        if (std::ranges::count(files, path) > 0) throw JsonError(path + " includes itself");
        const Json* document = Document(path);
        if (!document) throw JsonError("no template \"" + path + "\"");

        files.push_back(path);
        try {
            Apply(node, WithArguments(*document, arguments));
        } catch (const JsonError& error) {
            // Each level adds its file in front, so a fault in an inner file shows the whole
            // chain, as in "a.yaml: b.yaml: ...".
            throw JsonError(path + ".yaml: " + error.what());
        }
        files.pop_back();
    }

private:
    // Taken by value, because the cached document must keep its marks for the next include with
    // other arguments.
    static Json WithArguments(Json document, const Json* arguments) {
        Json parameters = document.Find("params") ? document.At("params") : Json::Object();
        for (const auto& [name, value] : arguments ? arguments->AsObject() : Json::Object()) {
            // The "params" of a document are both its defaults and the list of what it accepts, so
            // a misspelt argument is an error.
            if (!parameters.Find(name)) throw JsonError("no parameter \"" + name + "\"");
            parameters[name] = value;
        }
        // This also reaches the document's "with", which lets a parameter be passed on to a deeper
        // include.
        if (!parameters.AsObject().empty()) Substitute(document, parameters);
        return document;
    }

    void Apply(TemplateNode& node, const Json& definition) {
        if (const Json* include = definition.Find("include")) {
            for (const Json& path :
                 include->isArray() ? include->AsArray() : Json::Array{*include}) {
                // Later includes override earlier ones. All of them get the same arguments, so
                // each has to declare every name in "with".
                Include(node, path.AsText(), definition.Find("with"));
            }
        }
        // Set after the includes, which have put their own file here.
        node.file = files.back() + ".yaml";
        for (const auto& [key, value] : definition.AsObject()) {
            if (key == "include" || key == "with" || key == "params" || key == "shared") continue;
            if (key == "children") {
                for (const auto& [name, child] : value.AsObject()) ApplyChild(node, name, child);
            } else if (value.isNull()) {
                node.members.Remove(key);
            } else {
                Merge(node.members[key], value);
            }
        }
    }

    /// `path` names a child, new or not, or leads through existing ones to a deeper one.
    void ApplyChild(TemplateNode& parent, const std::string& path, const Json& definition) {
        // "Arm/Hand" looks up the existing child "Arm" and goes on below it with "Hand".
        const auto slash = path.find('/');
        const std::string key = path.substr(0, slash);
        auto child = std::ranges::find(parent.children, key, &TemplateNode::key);
        if (child == parent.children.end()) {
            // Only a plain key with a definition may create a child; a longer path or a null needs
            // one that exists.
            if (slash != path.npos || definition.isNull()) {
                throw JsonError("no object \"" + key + "\" to override or remove");
            }
            child = parent.children.insert(child, {key});
        }
        try {
            if (slash != path.npos) return ApplyChild(*child, path.substr(slash + 1), definition);
            if (!definition.isNull()) return Apply(*child, definition);
            parent.children.erase(child);
        } catch (JsonError& error) {
            // Adds this child's key as the error passes, so the message leads through the tree to
            // the faulty place.
            error.EnterMember(key);
            throw;
        }
    }

    std::map<std::string, std::optional<Json>> documents;
    /// The chain of includes that is being applied.
    std::vector<std::string> files;
};

}  // namespace

bool DescribesObject(const Json& document) {
    return document.isObject() && std::ranges::any_of(document.AsObject(), [](const auto& member) {
               if (member.key == "children" || member.key == "include") return true;
               const TypeInfo* type = TypeRegistry::Find(member.key);
               return type && type->asTracked;
           });
}

std::optional<TemplateNode> ComposeTemplate(std::string_view path) {
    try {
        Composer composer;
        const Json* document = composer.Document(ContentFiles::Normalise(path));
        // A document that is missing or describes no object gives an empty result without a log
        // entry here.
        if (!document || !DescribesObject(*document)) return std::nullopt;

        TemplateNode root;
        composer.Include(root, path, nullptr);
        // An object is named where it is placed, never by what it includes.
        const Json* name = document->Find("name");
        // Falls back to the last part of the path: "props/Tree" gives "Tree". Without a slash,
        // npos + 1 wraps to 0 and the whole path is used.
        root.key = name ? name->AsText() : path.substr(path.rfind('/') + 1);
        return root;
    } catch (const JsonError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace gorath
