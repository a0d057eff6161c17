/*
 * Keeps the object tree: a scene owns its roots, an object owns its children and components, and
 * switching on, moving, copying and destroying are walks over that tree. Activate and Deactivate
 * carry a change of state from parent to child and hand the component callbacks to World. Those
 * callbacks may change the tree, so the walks run over snapshots of handles and check the state
 * again after a call. Destruction marks the tree, disables it, notifies it, unlinks it and then
 * gives its memory to World, in that order. Transforms store local values only and work out world
 * values by climbing the parents when asked.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Engine {
namespace {

GameObject::LifecycleHooks& Hooks() {
    // A function-local static is built on first use, so the hooks can be set or read during static
    // initialisation too.
    static GameObject::LifecycleHooks hooks;
    return hooks;
}

// A snapshot, because callbacks run during a walk may add, move or destroy children and so
// invalidate iterators into the live list. Callers must test each handle for null before using it.
std::vector<Handle<GameObject>> ChildHandles(const GameObject& o) {
    std::vector<Handle<GameObject>> out;
    out.reserve(static_cast<size_t>(o.ChildCount()));
    for (int i = 0; i < o.ChildCount(); ++i) out.emplace_back(o.Child(i));
    return out;
}

std::vector<Handle<Component>> ComponentHandles(const GameObject& o) {
    std::vector<Handle<Component>> out;
    out.reserve(o.Components().size());
    for (auto& c : o.Components()) out.emplace_back(c.get());
    return out;
}

// The state an object inherits: from its parent if it has one, otherwise from its scene. A root in
// an unloaded scene, or an object with no scene, counts as inactive.
bool ParentActive(const GameObject* parent, const Scene* scene) {
    if (parent) return parent->ActiveInHierarchy();
    return scene != nullptr && scene->IsLoaded();
}

}  // namespace

// ---- activation -------------------------------------------------------------

namespace {

void Activate(GameObject* o);
void Deactivate(GameObject* o);

}  // namespace

// Friend of the object model's classes: the traversals that need their private state.
class ObjectModel {
public:
    // Sets the bare flag and runs no callbacks; Activate and Deactivate do the work that belongs
    // to a change.
    static void SetActiveInHierarchy(GameObject* o, bool value) { o->_activeInHierarchy = value; }
    static void Mark(GameObject* o) { o->_destroying = true; }
    static void CallOnDestroy(GameObject* o);
    static void Kill(GameObject* o);
    static void CopyComponents(const GameObject& source, GameObject* copy);
    static void CopyTree(const GameObject& source, GameObject* copy);
};

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Clearing by hand fixes the order whatever the order of the fields: the object's own
    // components go before its children, while the rest of the object still exists.
    _components.clear();
    _children.clear();
}

// The object gets neither scene nor parent here, and the caller is its only owner. SetParent
// refuses to put it under another object; it serves as a source for Instantiate.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        // Thrown while `owned` still holds the new object, so that one is freed and the parent's
        // list stays as it was.
        if (parent->_destroying) throw std::invalid_argument("cannot create an object under a destroyed parent");
        raw->_scene = parent->_scene;
        raw->_parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::ActiveScene();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }
    // Setting the flag directly is enough: the new object has no components or children to wake
    // yet. Attach wakes components added later.
    raw->_activeInHierarchy = ParentActive(parent, raw->_scene);
    raw->_transform.Touched();
    HierarchyChanged();
    return raw;
}

// Builds a key that, compared element by element, sorts components by scene, then depth first
// through the tree, then by rank and place on their object. Component 2 with rank 0, on the second
// child of the first root in the first scene, gets {0, 2^40, 2^40 + 1, 2}. A component without an
// object gets an empty key, which sorts before the others.
std::vector<std::int64_t> GameObject::HierarchyKey(const Component& component, std::int64_t rank) {
    std::vector<std::int64_t> key;
    const GameObject* object = component.GetGameObject();
    if (!object) return key;
    // A component of the root has its own number where a descendant's key has 2^40 or more, so it
    // sorts first. This holds while rank * 2^20 + own stays below 2^40.
    constexpr std::int64_t Child = std::int64_t{1} << 40;  // children after the object's components
    // Rank outweighs the place in the list: rank 1 at place 0 gives 1048576, after rank 0 at place
    // 5. Places must stay below 2^20 for this.
    constexpr std::int64_t Rank = std::int64_t{1} << 20;
    std::int64_t own = 0;
    for (size_t i = 0; i < object->_components.size(); ++i)
        if (object->_components[i].get() == &component) own = static_cast<std::int64_t>(i);
    key.push_back(rank * Rank + own);
    for (const GameObject* o = object; o; o = o->_parent) key.push_back(Child + o->SiblingIndex());
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    // A scene that is not in the loaded list gets the list's size as its index, and so sorts after
    // the loaded ones.
    key.push_back(std::find(scenes.begin(), scenes.end(), object->_scene) - scenes.begin());
    // The key was gathered from the component up to the scene; comparison needs the scene first.
    std::reverse(key.begin(), key.end());
    return key;
}

// To be called after a change to the shape of the tree or to a component list. Changes that leave
// the shape alone, such as SetEnabled, move only the general count.
void GameObject::HierarchyChanged() {
    ++s_hierarchyVersion;
    Changes::Bump();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (_destroying) throw std::invalid_argument("cannot add a component to a destroyed object");
    Component* c = component.get();
    c->_gameObject = this;
    // Listed before it is woken, so that its Awake already finds it among the object's components.
    _components.push_back(std::move(component));
    HierarchyChanged();
    if (_activeInHierarchy) {
        World::Awake(c);
        // Awake may have switched the object off, disabled the component or destroyed it, so all
        // three are read again.
        if (c->_enabled && _activeInHierarchy && !c->IsDestroyed()) World::Enable(c);
    }
}

namespace {

void Activate(GameObject* o) {
    if (!o->ActiveSelf() || o->ActiveInHierarchy()) return;
    // Set before any callback: a component attached or a child created by one of them is not in
    // the snapshots below, but Attach and Create see the flag and start it as active themselves.
    ObjectModel::SetActiveInHierarchy(o, true);
    for (auto& h : ComponentHandles(*o)) {
        Component* c = h.Get();
        if (!c || !o->ActiveInHierarchy()) continue;
        // Runs on each activation, not just the first, and for disabled components too; only
        // Enable depends on the component's own switch.
        World::Awake(c);
        if (c->Enabled() && o->ActiveInHierarchy() && !c->IsDestroyed()) World::Enable(c);
    }
    if (!o->ActiveInHierarchy()) return;  // a callback switched it off again
    // A child that a callback moved elsewhere is skipped, since SetParent has already settled its
    // state under the new parent.
    for (auto& h : ChildHandles(*o))
        if (GameObject* child = h.Get(); child && child->Parent() == o) Activate(child);
}

void Deactivate(GameObject* o) {
    if (!o->ActiveInHierarchy()) return;
    // Cleared first, so that IsActiveAndEnabled is already false while the disable callbacks run,
    // and a nested Deactivate of the same object returns at once.
    ObjectModel::SetActiveInHierarchy(o, false);
    for (auto& h : ComponentHandles(*o))
        if (Component* c = h.Get()) World::Disable(c);
    if (auto hook = Hooks().objectDeactivated) hook(o);
    for (auto& h : ChildHandles(*o))
        if (GameObject* child = h.Get(); child && child->Parent() == o) Deactivate(child);
}

}  // namespace

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    // The object's own switch is stored even below an inactive parent. Nothing wakes then;
    // Activate reads the switch when the parent comes on.
    _activeSelf = active;
    Changes::Bump();
    _transform.Touched();
    if (active) {
        if (ParentActive(_parent, _scene)) Activate(this);
    } else {
        Deactivate(this);
    }
}

Scene* GameObject::GetScene() const { return _scene; }

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, where it cannot be, and
    // so gets 0.
    const auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    int n = static_cast<int>(list.size());
    // The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives
    // B, A, C. A negative or too large index means last.
    if (index < 0 || index > n) index = n;
    list.insert(list.begin() + index, std::move(self));
    HierarchyChanged();
}

namespace {

// The setter comes in as a function pointer because this free function cannot reach `_scene`; a
// lambda written inside a member function can.
void SetSceneRecursive(GameObject* o, Scene* scene, void (*setter)(GameObject*, Scene*)) {
    setter(o, scene);
    for (int i = 0; i < o->ChildCount(); ++i) SetSceneRecursive(o->Child(i), scene, setter);
}

}  // namespace

// All checks come before the first change, so a throw leaves the tree untouched. Passing the
// present parent does nothing, not even to the order of the siblings.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (_destroying) return;
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw std::invalid_argument("an object cannot become a child of itself or of its descendants");
    if (!_scene || (parent && !parent->_scene))
        throw std::invalid_argument("objects outside the scenes cannot be moved; instantiate them instead");
    if (parent && parent->_destroying) throw std::invalid_argument("cannot move an object under a destroyed parent");

    // World values depend on the chain of parents, so they must be read before the object is
    // unlinked.
    Vector3 worldPosition = _transform.Position();
    Quaternion worldRotation = _transform.Rotation();
    Vector3 worldScale = _transform.LossyScale();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    Scene* scene = parent ? parent->_scene : _scene;
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        scene->_roots.push_back(std::move(self));
    }
    // Descendants hold their own scene pointer, so the whole subtree has to follow.
    if (scene != _scene) SetSceneRecursive(this, scene, [](GameObject* o, Scene* s) { o->_scene = s; });
    // After relinking, so that the marks climb through the new parents.
    _transform.Touched();
    HierarchyChanged();

    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One();
        // Undoes the new parent's scale axis by axis: world 2 under a parent of 4 becomes local
        // 0.5. Where the parent's scale is about zero, the world value is kept instead of dividing
        // by it.
        auto div = [](float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : a; };
        _transform.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }

    // Comes last, so that callbacks find the new parent and the final placement. A move between
    // two active parents leaves the state alone and runs no callbacks.
    bool shouldBeActive = _activeSelf && ParentActive(_parent, _scene);
    if (shouldBeActive && !_activeInHierarchy) Activate(this);
    if (!shouldBeActive && _activeInHierarchy) Deactivate(this);
}

// Follows names separated by slashes, inactive children included. An empty path gives the object
// itself, and so "Arm/" finds the same as "Arm". Among siblings of one name the first is taken,
// without trying the next if the rest of the path fails there.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->_children)
            if (!c->_destroying && c->_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
    return path;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

// The result tells whether to go on: false from the visitor ends the whole walk, while a destroyed
// or skipped inactive object returns true, which leaves out its subtree only.
bool GameObject::VisitPreOrder(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const {
    if (_destroying) return true;
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visitor(*this)) return false;
    for (size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->VisitPreOrder(includeInactive, visitor)) return false;
    return true;
}

std::vector<GameObject*> GameObject::AllRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& r : scene->_roots)
            if (!r->_destroying) roots.push_back(r.get());
    return roots;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        // Several roots may share the name, so the next one is tried when the rest of the path is
        // missing. FindChild also returns inactive objects, hence the check on the result.
        for (GameObject* root : AllRoots())
            if (root->_name == rootName)
                if (GameObject* found = root->FindChild(nameOrPath.substr(slash + 1));
                    found && found->_activeInHierarchy)
                    return found;
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* root : AllRoots()) {
        root->VisitPreOrder(false, [&](const GameObject& o) {
            if (o._name == nameOrPath) found = const_cast<GameObject*>(&o);
            // Returning false at the first match stops the walk, so `found` is not overwritten by
            // a later one.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Gathers every match before taking the first in tree order, so it costs as much as the full
    // search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : AllRoots())
        root->VisitPreOrder(false, [&](const GameObject& o) {
            if (o._tag == tag) out.push_back(const_cast<GameObject*>(&o));
            return true;
        });
    return out;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->_destroying || !object->_scene) return;
    // Only roots belong to a scene directly, so the whole tree that contains the object is moved,
    // not just the object.
    GameObject* root = object;
    while (root->_parent) root = root->_parent;
    Scene* kept = World::KeptAlive();
    if (root->_scene == kept) return;
    auto& from = root->_scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [root](auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    // The two lists belong to different scenes, as checked above, so this push leaves `it` valid
    // for the erase.
    kept->_roots.push_back(std::move(*it));
    from.erase(it);
    HierarchyChanged();
    SetSceneRecursive(root, kept, [](GameObject* o, Scene* s) { o->_scene = s; });
}

// ---- destruction ------------------------------------------------------------

namespace {

void MarkDestroying(GameObject* o, void (*mark)(GameObject*)) {
    mark(o);
    for (int i = 0; i < o->ChildCount(); ++i) MarkDestroying(o->Child(i), mark);
}

}  // namespace

void ObjectModel::CallOnDestroy(GameObject* o) {
        // Components that never woke get no OnDestroy, and those destroyed singly have had theirs
        // already.
        for (auto& h : ComponentHandles(*o))
            if (Component* c = h.Get(); c && c->_awoken && !c->_destroying)
                World::Call(c, &Component::OnDestroy, "OnDestroy");
        for (auto& h : ChildHandles(*o))
            if (GameObject* child = h.Get()) CallOnDestroy(child);
}

void ObjectModel::Kill(GameObject* o) {
        for (auto& c : o->_components) {
            // Set only now, because CallOnDestroy skips components that carry this flag.
            c->_destroying = true;
            c->MarkDead();
        }
        // Goes down before the object is marked dead. The memory stays with the tree; only the
        // handles and links end here.
        for (auto& child : o->_children) Kill(child.get());
        o->_scene = nullptr;
        o->_activeInHierarchy = false;
        o->MarkDead();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroying) return;
    HierarchyChanged();
    // The whole subtree is marked before any callback, so that a callback which destroys, moves or
    // switches one of these objects gets an immediate return, and one which adds a child or
    // component gets an exception.
    MarkDestroying(object, &ObjectModel::Mark);
    Deactivate(object);
    ObjectModel::CallOnDestroy(object);

    std::unique_ptr<GameObject> owned;
    // Leaves `owned` empty when the object is in no list; a detached object's memory then stays
    // with whoever holds it.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (object->_parent) {
        take(object->_parent->_children);
    } else if (object->_scene) {
        take(object->_scene->_roots);
    }
    object->_parent = nullptr;
    // After the callbacks, which still need live handles and the scene pointer.
    ObjectModel::Kill(object);
    if (owned) World::Bury(std::move(owned));
}

void GameObject::SetLifecycleHooks(LifecycleHooks hooks) { Hooks() = hooks; }

void GameObject::Destroy(Component* component) {
    if (!component || component->_destroying) return;
    GameObject* o = component->_gameObject;
    if (o && o->_destroying) return;  // the object's own destruction takes care of it
    // Set before the callbacks, so that a second Destroy from within them returns at the top.
    component->_destroying = true;
    HierarchyChanged();
    World::Disable(component);
    if (component->_awoken) World::Call(component, &Component::OnDestroy, "OnDestroy");
    component->MarkDead();
    // Runs while the component is dead to handles but still in its object's list, so the pointer
    // is usable here.
    if (auto hook = Hooks().componentDestroyed) hook(component);
    if (!o) return;
    auto& list = o->_components;
    // Searched for only now, since the callbacks may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        World::Bury(std::move(owned));
    }
}

// ---- templates ----------------------------------------------------------------

namespace {

GameObject* CloneInto(const GameObject& source, GameObject* parent, bool forceInactive) {
    GameObject* copy = GameObject::Create(source.Name(), parent);
    copy->SetTag(source.Tag());
    copy->SetLayer(source.Layer());
    copy->GetTransform().CopyLocalFrom(source.GetTransform());
    // Create may have made the copy active. Switching it off before components arrive keeps Attach
    // from waking them.
    if (forceInactive) copy->SetActive(false);
    else copy->SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace

void ObjectModel::CopyComponents(const GameObject& source, GameObject* copy) {
        for (auto& c : source._components) {
            // A component that is being destroyed is not copied, and one whose Clone gives null is
            // left out with a warning; the rest of the copy goes ahead.
            if (c->_destroying) continue;
            std::unique_ptr<Component> clone = c->Clone();
            if (!clone) {
                Log::Warning("Instantiate: component " + c->TypeName() + " of '" + source.Path() +
                             "' cannot be cloned and was left out");
                continue;
            }
            copy->Attach(std::move(clone));
        }
}

void ObjectModel::CopyTree(const GameObject& source, GameObject* copy) {
        CopyComponents(source, copy);
        for (auto& child : source._children) {
            if (child->_destroying) continue;
            // Children keep their own switch but stay inactive, since the root of the copy is off
            // until Instantiate ends.
            GameObject* childCopy = CloneInto(*child, copy, false);
            CopyTree(*child, childCopy);
        }
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, Vector3 localPosition) {
    // Build the copy switched off so that its components wake only once the whole tree exists.
    GameObject* copy = CloneInto(original, parent, true);
    ObjectModel::CopyTree(original, copy);
    // Placed before it is switched on, so that Awake already sees the final position.
    copy->GetTransform().SetLocalPosition(localPosition);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

GameObject* GameObject::Instantiate(const Factory& factory, GameObject* parent, Vector3 localPosition) {
    GameObject* holder = Create("(template)", parent);
    // Whatever the factory builds under the holder stays asleep until SetParent moves the root
    // out. If it returns null, destroying the holder removes what was built there.
    holder->SetActive(false);
    GameObject* root = factory(holder);
    if (!root) {
        Destroy(holder);
        return nullptr;
    }
    root->GetTransform().SetLocalPosition(localPosition);
    // Keeps the local placement just set, and activates the tree if the new parent, or the scene,
    // is active. It must precede Destroy, which would take the root along with the holder.
    root->SetParent(parent, false);
    Destroy(holder);
    return root;
}

// ---- Component ----------------------------------------------------------------

Transform& Component::GetTransform() const {
    if (!_gameObject) throw MissingReferenceException("component is not attached");
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Changes::Bump();
    // The switch is stored in any case; for an inactive object, Activate applies it later.
    if (_destroying || !_gameObject || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        World::Awake(this);
        World::Enable(this);
    } else {
        World::Disable(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _gameObject && _gameObject->ActiveInHierarchy();
}

// Dereferencing gives the type of the actual object, so derived components need no override.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

// ---- Transform ------------------------------------------------------------------

const std::shared_ptr<detail::Anchor>& Transform::LifeAnchor() const { return _owner->LifeAnchor(); }

void Transform::Touched() {
    Changes::Bump();
    // Stamped with the count just raised, so the version grows with each touch. Descendants are
    // not stamped, though their world placement changes too.
    _version = Changes::Count();
    _changedForLayout = true;
    // Stops at the first parent already marked, which relies on that parent's own parents being
    // marked as well; clearing marks must keep this rule. In root, panel, label, the first touch
    // of the label marks panel and root, and the next stops at panel.
    for (GameObject* p = _owner ? _owner->Parent() : nullptr; p && !p->GetTransform()._changedBelowForLayout;
         p = p->Parent())
        p->GetTransform()._changedBelowForLayout = true;
}

Transform* Transform::Parent() const {
    GameObject* p = _owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    // Each parent multiplies from the left, giving root * ... * parent * local. Nothing is cached,
    // so the cost grows with depth.
    for (GameObject* p = _owner->Parent(); p; p = p->Parent()) m = p->GetTransform().LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    // A world point becomes local by the inverse of the parent's transform; a root's local and
    // world positions are the same.
    Set(_localPosition, parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    Quaternion q = _localRotation;
    for (GameObject* p = _owner->Parent(); p; p = p->Parent()) q = p->GetTransform()._localRotation * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left; the order
    // matters for quaternions.
    Set(_localRotation, parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    // Multiplies axis by axis and ignores rotation: 2 under 3 gives 6. Below a rotated parent with
    // uneven scale this is only an approximation.
    for (GameObject* p = _owner->Parent(); p; p = p->Parent()) s = Vector3::Scale(s, p->GetTransform()._localScale);
    return s;
}

}  // namespace Engine
