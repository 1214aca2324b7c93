#include "engine/scene/Template.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Params.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/scene/Lookup.h"

namespace engine {
namespace {

Node Without(const Node& map, std::string_view key) {
    std::vector<Node::Entry> entries;
    for (const auto& entry : map.Entries()) {
        if (entry.first.Text() != key) entries.push_back(entry);
    }
    return map.WithEntries(std::move(entries));
}

Node ValueAt(const Node& map, std::string_view key) {
    return map.Find(key).value_or(Node());
}

Node Appended(const Node& list, const Node& more) {
    std::vector<Node> items(list.Items().begin(), list.Items().end());
    items.insert(items.end(), more.Items().begin(), more.Items().end());
    return more.WithItems(std::move(items));
}

Node LayOver(const Node& base, const Node& over) {
    if (!base.IsMap() || !(over.IsMap() || over.IsNull())) return over;

    std::vector<Node::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const Node::Entry& entry : over.Entries()) {
        const std::string_view key = entry.first.Text();
        const auto known = std::ranges::find_if(entries, [&](const auto& each) { return each.first.Text() == key; });
        if (known == entries.end()) {
            entries.push_back(entry);
        } else {
            known->second = (key == "children" ? Appended : LayOver)(known->second, entry.second);
        }
    }
    return over.WithEntries(std::move(entries));
}

/// Resolves the references of the components on one object.
class NearestFirst final : public References {
public:
    /// The blank component of a class, on an object that was left out; null elsewhere.
    using StandIns = std::function<Component*(SceneObject&, std::string_view className)>;

    NearestFirst(SceneObject& holder, const StandIns& standIn) : mHolder(holder), mStandIn(standIn) {}

    Tracked& Resolve(const Node& name, Cast fits, std::string_view className) const override {
        SceneObject& object = Locate(name);
        if (fits(object)) return object;
        for (const auto& component : object.Components()) {
            if (fits(*component)) return *component;
        }
        if (Component* standIn = mStandIn(object, className)) return *standIn;
        name.Fail(fmt::format("{} has no {}", object.Path(), className));
    }

    Tracked& OnOwnObject(const Node& where, Cast fits, std::string_view className) const override {
        for (const auto& component : mHolder.Components()) {
            if (fits(*component)) return *component;
        }
        where.Fail(fmt::format("{} has no {}", mHolder.Path(), className));
    }

private:
    SceneObject& Locate(const Node& name) const {
        for (SceneObject* scope = &mHolder; scope; scope = scope->Parent()) {
            if (SceneObject* found = FindBelow(*scope, name)) return *found;
            if (scope->Name() == name.Text()) return *scope;
        }
        name.Fail(fmt::format("there is no object {}", name.Text()));
    }

    SceneObject& mHolder;
    const StandIns& mStandIn;
};

/// Included files that cannot be built, as this run has found them. Each is left out wherever it is included, and told
/// once, however many templates share it.
struct FaultyIncludes {
    struct Fault {
        std::string why;
        bool told = false;
    };
    std::map<std::string, Fault, std::less<>> byPath;
};

/// Where an included file lost its place in the template being built.
struct Losses {
    std::string path;
    int places = 0;
    std::string first;
};

/// Whether the fault lies in the text of the template at `path` itself.
bool LiesIn(const ContentError& error, std::string_view path) {
    return std::string_view(error.what()).starts_with(fmt::format("{}{}:", path, Template::kExtension));
}

}  // namespace

/// Builds the objects of one template. Keys are only gathered while includes and overrides may still change them;
/// components are added once the tree stands, and their fields are read once every component exists. Only what cannot
/// be read costs more than itself, so a template is built once.
class TemplateBuilder {
public:
    std::unique_ptr<SceneObject> Build(const ResourceFile& file) {
        auto root = NewObject();
        mRoot = root.get();
        const Node document = file.Yaml();
        if (document.IsNull()) throw Empty(file.path);
        Include(*root, file.path, document, {});
        Equip(*root, 0);
        const NearestFirst::StandIns standIn = [this](SceneObject& object, std::string_view className) {
            return StandIn(object, className);
        };
        while (ReadComponents(standIn)) {
        }
        MarkMakers(*root);
        return root;
    }

    /// The faulty files that this build left out, and where, in the order first met.
    const std::vector<Losses>& Lost() const { return mLost; }

private:
    static std::unique_ptr<SceneObject> NewObject() { return std::unique_ptr<SceneObject>(new SceneObject("")); }

    void Include(SceneObject& object, const std::string& path, const Node& document, const Node& arguments) {
        const Node body = Params(ValueAt(document, "params"), arguments).Fill(Without(document, "params"));
        mIncluding.push_back(path);
        if (std::ranges::count(mMakers[&object], path) == 0) mMakers[&object].push_back(path);
        Define(object, body);
        mIncluding.pop_back();
        if (!body.Find("name")) object.SetName(path.substr(path.rfind('/') + 1));
    }

    void Define(SceneObject& object, const Node& node) {
        const std::optional<Node> path = node.Find("include");
        if (!path) return Apply(object, node);

        if (std::ranges::count(mIncluding, path->Text()) > 0)
            path->Fail(fmt::format("{} includes itself", path->Text()));
        if (&object == mRoot) {
            Include(object, std::string(path->Text()), Included(*path), ValueAt(node, "with"));
        } else if (!TryInclude(object, node, *path)) {
            return;
        }
        Apply(object, Without(Without(node, "include"), "with"));
    }

    static Node Included(const Node& path) {
        const auto document = Resources::Load<Document>(path.Text());
        if (!document) path.Fail(fmt::format("there is no template {}", path.Text()));
        if (document->root.IsNull()) throw Empty(path.Text());
        return document->root;
    }

    /// A template of nothing at all is no object that its includers could stand on, as an emptied file.
    static ContentError Empty(std::string_view path) {
        return ContentError(fmt::format("{}{}: the template is empty", path, Template::kExtension));
    }

    /// An included template that cannot be built costs only the object that includes it, which is left empty and named
    /// in the log: a fault in one prop or button does not take the room or window around it down. What the file being
    /// loaded gets wrong itself, and the template that its root stands on, still refuse it.
    bool TryInclude(SceneObject& object, const Node& node, const Node& path) {
        const auto empty = [&] {
            Forget(object);
            mEmptied.insert(&object);
            const std::optional<Node> name = node.Find("name");
            object.SetName(std::string(name ? name->Text() : path.Text().substr(path.Text().rfind('/') + 1)));
            return false;
        };
        const auto leaveOut = [&](std::string_view why) {
            path.Report(why);
            return empty();
        };
        auto& faulty = RunLocal<FaultyIncludes>().byPath;
        const auto leaveOutFile = [&](std::string why) {
            faulty.try_emplace(std::string(path.Text()), FaultyIncludes::Fault{std::move(why)});
            auto lost = std::ranges::find(mLost, path.Text(), &Losses::path);
            if (lost == mLost.end()) lost = mLost.insert(lost, {std::string(path.Text()), 0, path.Where()});
            ++lost->places;
            return empty();
        };
        if (const auto known = faulty.find(path.Text()); known != faulty.end()) return leaveOutFile(known->second.why);
        const std::size_t depth = mIncluding.size();
        try {
            const auto document = Resources::Load<Document>(path.Text());
            if (!document) return leaveOutFile(fmt::format("{}: there is no template {}", path.Where(), path.Text()));
            if (document->root.IsNull()) return leaveOutFile(Empty(path.Text()).what());
            Include(object, std::string(path.Text()), document->root, ValueAt(node, "with"));
            return true;
        } catch (const ContentError& error) {
            mIncluding.resize(depth);
            if (LiesIn(error, path.Text())) return leaveOutFile(error.what());
            return leaveOut(fmt::format("{} is left out: {}", path.Text(), error.what()));
        }
    }

    /// Reads the fields of every component. One that lacks a field it must have, or whose required reference finds
    /// nothing, costs only itself: it is named, with what it cost, and taken off its object, and whether any was is
    /// returned, since what referred to it must then be read again to find it gone.
    bool ReadComponents(const NearestFirst::StandIns& standIn) {
        std::vector<Component*> lost;
        for (const auto& [component, fields] : mUnread) {
            try {
                ReadFields(component->FieldList(), fields, NearestFirst(component->Object(), standIn));
            } catch (const ContentError& error) {
                SceneObject& object = component->Object();
                const std::string cost =
                    fmt::format("{}; so {} has no {}", error.what(), object.Path(), component->Class().name);
                Log::ErrorOnce(cost);
                NoteLeftOut(component->Class().name, cost);
                auto noted = object.mLost ? *object.mLost : SceneObject::LostList();
                noted.emplace_back(component->Class().name, error.what());
                object.mLost = std::make_shared<const SceneObject::LostList>(std::move(noted));
                lost.push_back(component);
            }
        }
        for (Component* component : lost) {
            std::erase_if(mUnread, [&](const auto& unread) { return unread.first == component; });
            std::erase_if(component->Object().mComponents, [&](const auto& each) { return each.get() == component; });
        }
        return !lost.empty();
    }

    /// What refers into an include that was left out, which is told already, works without it: the part it names is a
    /// blank one on an object that stays hidden, so the coin bar shows its number without its icon. Only a part that
    /// needs nothing given, such as a picture or a label, can be blank; the holder of other parts cannot.
    Component* StandIn(SceneObject& object, std::string_view className) {
        if (!mEmptied.contains(&object)) return nullptr;
        const auto& registry = Runtime::Current().Setup().components;
        const ComponentClass* componentClass = registry ? registry->Find(className) : nullptr;
        if (!componentClass) return nullptr;
        const auto blank = componentClass->create();
        if (std::ranges::any_of(componentClass->fields(*blank), &Field::required)) return nullptr;
        object.SetActive(false);
        return &object.Attach(*componentClass);
    }

    /// Drops what a failed include had built below the object, and the keys gathered for it.
    void Forget(SceneObject& object) {
        for (const auto& child : object.mChildren) Forget(*child);
        object.mChildren.clear();
        mKeys.erase(&object);
        mEmptied.erase(&object);
        mMakers.erase(&object);
    }

    /// Gives each object the names of the files that made it, shared with every other object that they made.
    void MarkMakers(SceneObject& object) {
        if (const auto makers = mMakers.find(&object); makers != mMakers.end()) {
            std::vector<std::string> files;
            for (const std::string& path : makers->second) {
                files.push_back(fmt::format("{}{}", path, Template::kExtension));
            }
            auto& known = RunLocal<std::map<std::string, std::string, std::less<>>>();
            object.mMadeBy = &*known.try_emplace(JoinAsList(files), files.back()).first;
        }
        for (const auto& child : object.Children()) MarkMakers(*child);
    }

    void Apply(SceneObject& object, const Node& node) {
        if (const std::optional<Node> name = node.Find("name")) object.SetName(std::string(name->Text()));
        const Node children = ValueAt(node, "children");
        for (const Node& child : children.Items()) AddChildren(object, child);

        const Node overrides = ValueAt(node, "override");
        for (const auto& [path, changes] : overrides.Entries()) {
            SceneObject* target = FindBelow(object, path);
            if (!target) {
                path.Report(fmt::format("there is no object {} to override; the override is passed over", path.Text()));
                continue;
            }
            Apply(*target, changes);
        }
        mKeys[&object] = LayOver(mKeys[&object], node);
    }

    void AddChildren(SceneObject& parent, const Node& node) {
        constexpr std::size_t kMostObjects = 50'000;
        if (mKeys.size() > kMostObjects) node.Fail("the template has too many objects");
        const std::optional<Node> copies = node.Find("each");
        if (!copies) {
            SceneObject& child = parent.Adopt(NewObject());
            mMakers[&child] = mIncluding;
            return Define(child, node);
        }

        const Node common = Without(node, "each");
        for (const Node& copy : copies->Items()) AddChildren(parent, LayOver(common, copy));
    }

    void Equip(SceneObject& object, int parentLayer) {
        object.SetLayer(parentLayer);
        for (const auto& [key, value] : mKeys[&object].Entries()) Set(object, key, value);
        for (const auto& child : object.Children()) Equip(*child, object.Layer());
    }

    void Set(SceneObject& object, const Node& key, const Node& value) {
        const std::string name(key.Text());
        // A number that cannot be read costs only itself: the object keeps its default, and stands.
        if (name == "position") return object.SetLocalPosition(ReadKeeping(value, name, object.LocalPosition()));
        if (name == "rotation") return object.SetLocalEuler(ReadKeeping(value, name, object.LocalEuler()));
        if (name == "scale") return object.SetLocalScale(ReadKeeping(value, name, object.LocalScale()));
        if (name == "layer") {
            if (const auto layer = ReadOrDefault<int>(value, name, Between(0, 31))) object.SetLayer(*layer);
            return;
        }
        if (name == "active") {
            try {
                object.SetActive(Read<bool>(value));
            } catch (const ContentError& error) {
                Log::ErrorOnce(fmt::format("{}; the default is used", error.what()));
            }
            return;
        }
        if (name == "name" || name == "children" || name == "override") return;

        // A component of no known class, as a misspelt one, costs only itself: its object stands with the others.
        const auto& registry = Runtime::Current().Setup().components;
        const ComponentClass* componentClass = registry ? registry->Find(name) : nullptr;
        if (!componentClass)
            return key.Report(name + " is neither a component class nor a key of an object; it is passed over");
        Component& component = object.Attach(*componentClass);
        mUnread.emplace_back(&component, value.IsNull() ? key.WithEntries({}) : value);
    }

    const SceneObject* mRoot = nullptr;
    std::unordered_set<const SceneObject*> mEmptied;
    std::vector<Losses> mLost;
    std::vector<std::string> mIncluding;
    std::unordered_map<const SceneObject*, Node> mKeys;
    std::unordered_map<const SceneObject*, std::vector<std::string>> mMakers;
    std::vector<std::pair<Component*, Node>> mUnread;
};

namespace {

/// Each faulty file that a build left out, told once a run, by the first template that meets it: the fault, with its
/// file and line, and how many places of that template lost it and the first of them. Later templates leave it out
/// without a word, so the count is that template's, and the line says so.
void TellFaultyIncludes(const std::vector<Losses>& lost, const std::string& fileName) {
    auto& faulty = RunLocal<FaultyIncludes>().byPath;
    for (const Losses& losses : lost) {
        FaultyIncludes::Fault& fault = faulty[losses.path];
        if (std::exchange(fault.told, true)) continue;
        const std::string_view first = losses.first;
        const std::string at = first.starts_with(fileName + ":")
                                   ? fmt::format("line {}", first.substr(fileName.size() + 1))
                                   : losses.first;
        Log::Error(
            "{}; {} is left out wherever it is included; {}, the first template that includes it, lost it in "
            "{} {}, the first at {}",
            fault.why, losses.path, fileName, losses.places, losses.places == 1 ? "place" : "places", at);
    }
}

}  // namespace

Asset<Template> Template::Load(const ResourceFile& file) {
    const Log::HeldLines once;
    TemplateBuilder builder;
    try {
        auto root = builder.Build(file);
        TellFaultyIncludes(builder.Lost(), file.fileName);
        return std::make_shared<Template>(std::move(root), file.fileName);
    } catch (const ContentError&) {
        TellFaultyIncludes(builder.Lost(), file.fileName);
        throw;
    }
}

}  // namespace engine
