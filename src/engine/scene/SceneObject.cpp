/*
 * Keeps the tree of objects: who owns whom, what is active, and where each object stands. A parent
 * owns its children, and `Adopt` and `Detach` move that ownership without telling anyone; the
 * public methods around them refresh the active state and send the notices afterwards. World
 * transforms are cached, marked stale downwards on a change and worked out again when asked for.
 * Destroying an object runs its hooks first, then detaches it and leaves it to the scene to free.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Stands in for the inverse of a scale that may be zero on an axis: (6, 4, 2) by (2, 0, 4) gives
// (3, 0, 0.5).
Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = by[axis] == 0 ? 0 : v[axis] / by[axis];
    return v;
}

SceneObject& OrSceneRoot(SceneObject* parent) {
    return parent ? *parent : Scene::Current().Root();
}

/// The components that a component added at run time takes from its object.
class OwnComponents final : public References {
public:
    explicit OwnComponents(const SceneObject& object) : mObject(object) {}

    // Takes the first component that fits, in the order they were attached. The new one is already
    // last in that list, so any earlier match wins over it.
    Tracked& OnOwnObject(const Node& where, Cast fits, std::string_view className) const override {
        for (const auto& component : mObject.Components()) {
            if (fits(*component)) return *component;
        }
        where.Fail(fmt::format("{} has no {}", mObject.Path(), className));
    }

private:
    const SceneObject& mObject;
};

}  // namespace

/// Copies a tree: first its shape, so that every reference has something to point to, then the fields.
class SceneObject::Copier final : public Remap {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject& source) {
        auto copy = CopyShape(source);
        // Needs the finished map: a field may point to an object or component that comes later in
        // the tree.
        for (const auto& [to, from] : mComponents) CopyFields(to->FieldList(), from->FieldList(), *this);
        return copy;
    }

    // A reference to something outside the copied tree is not in the map and stays as it is, so
    // the copy shares it with the original.
    Tracked* CopyOf(Tracked* source) const override {
        const auto copy = mCopies.find(source);
        return copy == mCopies.end() ? source : copy->second;
    }

private:
    // Only the object's own active flag is taken over. Whether the copy is active is settled when
    // it joins the scene.
    std::unique_ptr<SceneObject> CopyShape(const SceneObject& source) {
        std::unique_ptr<SceneObject> copy(new SceneObject(source.mName));
        copy->mPosition = source.mPosition;
        copy->mRotation = source.mRotation;
        copy->mScale = source.mScale;
        copy->mLayer = source.mLayer;
        copy->mActiveSelf = source.mActiveSelf;
        copy->mLost = source.mLost;
        copy->mMadeBy = source.mMadeBy;
        mCopies[&source] = copy.get();

        for (const auto& original : source.mComponents) {
            Component& component = copy->Attach(original->Class());
            // Runs no hook, because the new object is not active yet.
            component.SetEnabled(original->Enabled());
            mCopies[original.get()] = &component;
            mComponents.emplace_back(&component, original.get());
        }
        for (const auto& child : source.mChildren) copy->Adopt(CopyShape(*child));
        return copy;
    }

    std::unordered_map<const Tracked*, Tracked*> mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // The temporary object is only a pattern, so a new object joins the scene the same way as a
    // copy does.
    return Instantiate(SceneObject(std::move(name)), parent);
}

SceneObject& SceneObject::Instantiate(const SceneObject& source, SceneObject* parent) {
    SceneObject& owner = OrSceneRoot(parent);
    // The copy is complete before it is adopted, so an object can be instantiated below itself
    // without end.
    SceneObject& copy = owner.Adopt(source.Copy());
    copy.RefreshActive();
    owner.Notify(&Component::OnChildrenChanged);
    return copy;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    Scene::Current().mDoomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // Makes a second call do nothing, and makes `SpreadActive` count the object as inactive from
    // here on.
    if (std::exchange(mRetired, true)) return;
    // Switches off the whole tree first, so every `OnDisable` comes before the first `OnDestroy`.
    RefreshActive();
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
        // An earlier `OnDestroy` may have moved it to safety.
        if (&component->Object() == this || component->Object().IsUnder(*this)) component->Retire();
    }

    // Kept because `Detach` clears `mParent`.
    SceneObject* parent = mParent;
    // The scene holds the tree until `DestroyDoomed` ends, so hooks still to run do not meet freed
    // memory.
    Scene::Current().mGraveyard.push_back(Detach());
    EndLives();
    parent->Notify(&Component::OnChildrenChanged);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

void SceneObject::SetActive(bool active) {
    // The object's own wish, which takes effect only while its parent is active too.
    if (std::exchange(mActiveSelf, active) == active) return;
    RefreshActive();
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& owner = OrSceneRoot(parent);
    if (&owner == this || owner.IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // An object that is being destroyed stays where it is, so its own hooks cannot move it away.
    if (mRetired) return;

    SceneObject& former = *mParent;
    // Works out the local values that keep the object in place: a world scale of 6 under an owner
    // of scale 2 becomes 3. Under the same parent they are right already. The fields are set
    // directly, since `Adopt` marks the transform stale.
    if (keep == Keep::World && &former != &owner) {
        const Vec3 position = owner.InverseTransformPoint(Position());
        const Quat rotation = Inverse(owner.Rotation()) * Rotation();
        mScale = DivideOrZero(WorldScale(), owner.WorldScale());
        mPosition = position;
        mRotation = rotation;
    }
    owner.Adopt(Detach());
    // Comes after the move, since the state depends on the new parent. Between two active parents
    // nothing changes, so no component is switched off and on.
    RefreshActive();
    NotifyMoved();
    former.Notify(&Component::OnChildrenChanged);
    owner.Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return mParent && (mParent == &ancestor || mParent->IsUnder(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *mChildren[index];
}

int SceneObject::SiblingIndex() const {
    if (!mParent) return 0;
    const ChildList& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!mParent) return;
    SceneObject& parent = *mParent;
    // The object is itself a child, so the upper bound is at least 0.
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;

    parent.Adopt(Detach());
    // `Adopt` put the object last, and this turns it into its place. Moving A to 2 in A B C D
    // gives B C D A, then B C A D.
    std::rotate(parent.mChildren.begin() + index, parent.mChildren.end() - 1, parent.mChildren.end());
    NotifyMoved();
    parent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    if (mParent) SetSiblingIndex(mParent->ChildCount() - 1);
}

// Matches direct children only, one name for each level. The first child of a name is final: if it
// lacks the rest of the path the result is null, even if a later sibling of the same name has it.
SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // An unchanged value leaves the cached transforms below alone.
    if (std::exchange(mPosition, position) != position) MarkStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(mRotation, rotation) != rotation) MarkStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(mScale, scale) != scale) MarkStale();
}

Quat SceneObject::Rotation() const {
    if (mStale) Recompute();
    return mWorldRotation;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplies the scales axis by axis and leaves rotations out, so below a rotated parent it is
    // not the exact extent along the world's axes.
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(mParent ? Inverse(mParent->Rotation()) * rotation : rotation);
}

// Undoes the transforms from the top down, and at each level the position, then the rotation, then
// the scale. Unrotated at 10 with a scale of 2, a world 16 becomes (16 - 10) / 2 = 3. The
// conjugate is the inverse only for a rotation of unit length.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 offset = (Parent() ? mParent->InverseTransformPoint(world) : world) - mPosition;
    return DivideOrZero(mRotation == kNoRotation ? offset : glm::conjugate(mRotation) * offset, mScale);
}

Component& SceneObject::Add(const ComponentClass& componentClass) {
    Component& component = Attach(componentClass);
    try {
        // Fields are bound before the refresh below, so `Awake` finds them set.
        TakeOwnFields(component.FieldList(), Node(), OwnComponents(*this));
    } catch (const ContentError&) {
        // The component was attached last and has not woken, so it can be dropped without any
        // hook.
        mComponents.pop_back();
        throw;
    }
    component.RefreshActive();
    return component;
}

void SceneObject::ThrowMissing(std::string_view className) const {
    if (mLost) {
        // Each entry pairs a class name with the reason it is lacking, which makes the message
        // more useful.
        const auto lost = std::ranges::find(*mLost, className, &LostList::value_type::first);
        if (lost != mLost->end())
            throw std::runtime_error(fmt::format("{} has no {}: {}", Path(), className, lost->second));
    }
    throw std::runtime_error(fmt::format("{} has no {}", Path(), className));
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    return Copier().Copy(*this);
}

// Only creates and links the component. The caller binds its fields and refreshes it.
Component& SceneObject::Attach(const ComponentClass& componentClass) {
    Component& component = *mComponents.emplace_back(componentClass.create());
    component.mObject = this;
    component.mClass = &componentClass;
    return component;
}

// Appends the child as the last one. The caller has to refresh the active state and send the
// notices.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->mParent = this;
    child->MarkStale();
    return *mChildren.emplace_back(std::move(child));
}

// Hands ownership to the caller, and letting go of the result deletes the object. It must have a
// parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    mParent->mChildren.erase(place);
    mParent = nullptr;
    return self;
}

void SceneObject::RefreshActive() {
    // All flags change before any component hears of it, so each sees the finished state.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->RefreshActive();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // Only the scene's root is active without a parent, so a detached tree never is.
    const bool active = mIsSceneRoot || (mActiveSelf && !mRetired && mParent && mParent->mActive);
    // Children depend on this flag and their own, so if it stays the same there is nothing to pass
    // on.
    if (std::exchange(mActive, active) == active) return;
    for (const auto& component : mComponents) {
        // Routines stop here, before any `OnDisable` runs, also those of disabled components.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : mChildren) child->SpreadActive(affected);
}

// Retires everything still in the tree, so that `SetParent` can no longer move any of it.
void SceneObject::EndLives() {
    mRetired = true;
    EndLife();
    for (const auto& component : mComponents) component->EndLife();
    for (const auto& child : mChildren) child->EndLives();
}

void SceneObject::Notify(void (Component::*notice)()) {
    // By index, since a component may add another.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& component = *mComponents[i];
        // Inactive and disabled components get the notice as well, as long as they have woken
        // once.
        if (component.mAwake && !component.mRetired) Guarded(component.Class().name, [&] { (component.*notice)(); });
    }
}

// Tells the object and everything below it, parents before children.
void SceneObject::NotifyMoved() {
    Notify(&Component::OnParentChanged);
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->NotifyMoved();
}

void SceneObject::MarkStale() {
    // Everything below a stale object is stale already.
    if (std::exchange(mStale, true)) return;
    for (const auto& child : mChildren) child->MarkStale();
}

void SceneObject::Recompute() const {
    mLocalToWorld = Compose(mPosition, mRotation, mScale);
    mWorldRotation = mRotation;
    if (mParent) {
        // Has to come before the next line, which reads the parent's `mWorldRotation` as it stands
        // and needs it to be fresh.
        mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
        mWorldRotation = mParent->mWorldRotation * mRotation;
    }
    mStale = false;
}

}  // namespace engine
