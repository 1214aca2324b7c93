#include "engine/scene/Template.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/assets/Params.h"
#include "engine/core/Runtime.h"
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
    const Node* value = map.Find(key);
    return value ? *value : Node();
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
        const std::string& key = entry.first.Text();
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
    explicit NearestFirst(SceneObject& holder) : mHolder(holder) {}

    Tracked& Resolve(const Node& name, Cast fits, std::string_view className) const override {
        SceneObject& object = Locate(name);
        if (fits(object)) return object;
        for (const auto& component : object.Components()) {
            if (fits(*component)) return *component;
        }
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
        name.Fail("there is no object " + name.Text());
    }

    SceneObject& mHolder;
};

}  // namespace

/// Where an object stands in its template: the index of each object on the way down from the root.
using Place = std::vector<int>;

/// What an included template gives that cannot be bound once the tree stands: the template is built again with the
/// object that includes it left empty.
struct LeaveOut {
    Place place;
    std::string why;
};

/// Builds the objects of one template. Keys are only gathered while includes and overrides may still change them;
/// components are added once the tree stands, and their fields are read once every component exists.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const std::map<Place, std::string>& leftOut) : mLeftOut(leftOut) {}

    std::unique_ptr<SceneObject> Build(const ResourceFile& file) {
        auto root = NewObject();
        mRoot = root.get();
        Include(*root, file.path, file.Yaml(), {});
        Equip(*root, 0);
        for (const auto& [component, fields] : mUnread) {
            try {
                ReadFields(component->FieldList(), fields, NearestFirst(component->Object()));
            } catch (const ContentError& error) {
                LeaveOutAround(component->Object(), error);
            }
        }
        return root;
    }

private:
    static std::unique_ptr<SceneObject> NewObject() { return std::unique_ptr<SceneObject>(new SceneObject("")); }

    void Include(SceneObject& object, const std::string& path, const Node& document, const Node& arguments) {
        const Node body = Params(ValueAt(document, "params"), arguments).Fill(Without(document, "params"));
        mIncluding.push_back(path);
        Define(object, body);
        mIncluding.pop_back();
        if (!body.Find("name")) object.SetName(path.substr(path.rfind('/') + 1));
    }

    void Define(SceneObject& object, const Node& node) {
        const Node* path = node.Find("include");
        if (!path) return Apply(object, node);

        if (std::ranges::count(mIncluding, path->Text()) > 0) path->Fail(path->Text() + " includes itself");
        if (&object == mRoot) {
            Include(object, path->Text(), Included(*path), ValueAt(node, "with"));
        } else if (!TryInclude(object, node, *path)) {
            return;
        } else {
            mIncludedBy.emplace(&object, *path);
        }
        Apply(object, Without(Without(node, "include"), "with"));
    }

    static Node Included(const Node& path) {
        const auto document = Resources::Load<Document>(path.Text());
        if (!document) path.Fail("there is no template " + path.Text());
        return document->root;
    }

    /// An included template that cannot be built costs only the object that includes it, which is left empty and named
    /// in the log: a fault in one prop or button does not take the room or window around it down. What the file being
    /// loaded gets wrong itself, and the template that its root stands on, still refuse it.
    bool TryInclude(SceneObject& object, const Node& node, const Node& path) {
        const auto leaveOut = [&](std::string_view why) {
            Forget(object);
            const Node* name = node.Find("name");
            object.SetName(name ? name->Text() : path.Text().substr(path.Text().rfind('/') + 1));
            path.Report(why);
            return false;
        };
        if (const auto gap = mLeftOut.find(PlaceOf(object)); gap != mLeftOut.end()) {
            return leaveOut(fmt::format("{} is left out: {}", path.Text(), gap->second));
        }
        const std::size_t depth = mIncluding.size();
        try {
            const auto document = Resources::Load<Document>(path.Text());
            if (!document) return leaveOut(fmt::format("there is no template {}, so it is left out", path.Text()));
            Include(object, path.Text(), document->root, ValueAt(node, "with"));
            return true;
        } catch (const ContentError& error) {
            mIncluding.resize(depth);
            return leaveOut(fmt::format("{} is left out: {}", path.Text(), error.what()));
        }
    }

    /// A fault found once the tree stands costs the nearest object that an include made, unless it lies in what the
    /// file itself gives.
    [[noreturn]] void LeaveOutAround(const SceneObject& faulty, const ContentError& error) const {
        for (const SceneObject* object = &faulty; object && object != mRoot; object = object->Parent()) {
            if (mIncludedBy.contains(object)) throw LeaveOut{PlaceOf(*object), error.what()};
        }
        throw;
    }

    Place PlaceOf(const SceneObject& object) const {
        Place place;
        for (const SceneObject* at = &object; at != mRoot; at = at->Parent()) {
            const auto& siblings = at->Parent()->mChildren;
            const auto index = std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == at; });
            place.insert(place.begin(), static_cast<int>(index - siblings.begin()));
        }
        return place;
    }

    /// Drops what a failed include had built below the object, and the keys gathered for it.
    void Forget(SceneObject& object) {
        for (const auto& child : object.mChildren) Forget(*child);
        object.mChildren.clear();
        mKeys.erase(&object);
        mIncludedBy.erase(&object);
    }

    void Apply(SceneObject& object, const Node& node) {
        if (const Node* name = node.Find("name")) object.SetName(name->Text());
        const Node children = ValueAt(node, "children");
        for (const Node& child : children.Items()) AddChildren(object, child);

        const Node overrides = ValueAt(node, "override");
        for (const auto& [path, changes] : overrides.Entries()) {
            SceneObject* target = FindBelow(object, path);
            if (!target) {
                path.Report("there is no object " + path.Text() + " to override; the override is passed over");
                continue;
            }
            Apply(*target, changes);
        }
        mKeys[&object] = LayOver(mKeys[&object], node);
    }

    void AddChildren(SceneObject& parent, const Node& node) {
        constexpr std::size_t kMostObjects = 50'000;
        if (mKeys.size() > kMostObjects) node.Fail("the template has too many objects");
        const Node* copies = node.Find("each");
        if (!copies) return Define(parent.Adopt(NewObject()), node);

        const Node common = Without(node, "each");
        for (const Node& copy : copies->Items()) AddChildren(parent, LayOver(common, copy));
    }

    void Equip(SceneObject& object, int parentLayer) {
        object.SetLayer(parentLayer);
        for (const auto& [key, value] : mKeys[&object].Entries()) {
            try {
                Set(object, key, value);
            } catch (const ContentError& error) {
                LeaveOutAround(object, error);
            }
        }
        for (const auto& child : object.Children()) Equip(*child, object.Layer());
    }

    void Set(SceneObject& object, const Node& key, const Node& value) {
        const std::string& name = key.Text();
        if (name == "position") return object.SetLocalPosition(Read<Vec3>(value));
        if (name == "rotation") return object.SetLocalEuler(Read<Vec3>(value));
        if (name == "scale") return object.SetLocalScale(Read<Vec3>(value));
        if (name == "layer") return object.SetLayer(ReadLayer(value));
        if (name == "active") return object.SetActive(Read<bool>(value));
        if (name == "name" || name == "children" || name == "override") return;

        const auto& registry = Runtime::Current().Setup().components;
        const ComponentClass* componentClass = registry ? registry->Find(name) : nullptr;
        if (!componentClass) key.Fail(name + " is neither a component class nor a key of an object");
        Component& component = object.Attach(*componentClass);
        mUnread.emplace_back(&component, value.IsNull() ? key.WithEntries({}) : value);
    }

    const std::map<Place, std::string>& mLeftOut;
    const SceneObject* mRoot = nullptr;
    std::unordered_map<const SceneObject*, Node> mIncludedBy;
    std::vector<std::string> mIncluding;
    std::unordered_map<const SceneObject*, Node> mKeys;
    std::vector<std::pair<Component*, Node>> mUnread;
};

Asset<Template> Template::Load(const ResourceFile& file) {
    // Each try leaves out one more include, so a few faulty props cost a few builds; beyond that the file is refused.
    constexpr std::size_t kMostLeftOut = 64;
    const Log::HeldLines once;
    std::map<Place, std::string> leftOut;
    for (;;) {
        try {
            return std::make_shared<Template>(TemplateBuilder(leftOut).Build(file), file.fileName);
        } catch (const LeaveOut& gap) {
            if (leftOut.size() == kMostLeftOut || !leftOut.emplace(gap.place, gap.why).second)
                throw ContentError(gap.why);
        }
    }
}

}  // namespace engine
