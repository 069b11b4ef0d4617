/*
 * Maintains a tree in which the list of children, or of a scene's roots, owns the objects in it,
 * and derives places and sizes from anchors and parents. A change of parent or scene is a `detach`
 * followed by `insert`, which also brings activity up to date through `Lifecycle`. Destruction is
 * only marked here, and the lookups by name or tag pass over what is marked. World values are
 * computed afresh by climbing the parents, so plain fields can change without invalidating
 * anything.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/core/internal.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using internal::Lifecycle;

/// Visits the active objects at and below `object` until `visit` answers true.
template <class Visit>
bool searchActive(Object& object, Visit& visit) {
    // An inactive or doomed object hides everything below it as well.
    if (!object.activeInHierarchy() || object.doomed()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.childCount(); ++i) {
        if (searchActive(object.child(i), visit)) return true;
    }
    return false;
}

template <class Visit>
bool searchScene(const Scene& scene, Visit& visit) {
    for (Object* root : scene.roots()) {
        if (searchActive(*root, visit)) return true;
    }
    return false;
}

/// The active scene first: while one scene replaces another, both are loaded for a frame, and the new one's objects
/// are those that its components look for.
template <class Visit>
void searchScenes(Visit visit) {
    const Scene& active = scenes::active();
    if (searchScene(active, visit)) return;
    for (Scene* scene : scenes::loaded()) {
        if (scene != &active && searchScene(*scene, visit)) return;
    }
}

// Matches from the last name upwards, so "Panel/Button" fits an object at "Menu/Panel/Button"; the
// path need not begin at a root.
bool pathEndsWith(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    return object.name == path.substr(slash + 1) && object.parent() &&
           pathEndsWith(*object.parent(), path.substr(0, slash));
}

}  // namespace

Object& Object::create(std::string name) { return scenes::active().create(std::move(name)); }

Ref<Object> Object::find(std::string_view path) {
    Ref<Object> found;
    searchScenes([&](Object& object) {
        if (pathEndsWith(object, path)) found = object;
        return bool(found);
    });
    return found;
}

Ref<Object> Object::findWithTag(std::string_view tag) {
    const auto found = findAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Object::findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    searchScenes([&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

void Object::setActive(bool active) {
    active_ = active;
    Lifecycle::refresh(*this);
}

void Object::destroy() { Lifecycle::doom(*this); }

void Object::destroyChildren() {
    // This only marks the children, so the list does not change during the loop.
    for (const auto& child : children_) child->destroy();
}

void Object::keepAcrossScenes() { insert(detach(), nullptr, internal::persistentScene()); }

void Object::throwMissing(const std::string& what) const { throw Fault(path() + " has no " + what); }

void Object::attach(std::unique_ptr<Component> component) {
    // Must be set first, since `created` may call `awake`, which is entitled to use `object()`.
    component->object_ = this;
    Lifecycle::created(*components_.emplace_back(std::move(component)));
}

// The list that owns this object, chosen by `parent_` and `scene_`; `detach` therefore has to run
// before either changes.
Object::List& Object::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

// The caller receives the ownership, and dropping it destroys the object. `parent_` and `scene_`
// keep their old values until `insert` sets them.
std::unique_ptr<Object> Object::detach() {
    List& list = siblings();
    const auto place = list.begin() + siblingIndex();
    auto self = std::move(*place);
    list.erase(place);
    return self;
}

Object& Object::insert(std::unique_ptr<Object> owned, Object* parent, Scene& scene) {
    Object& object = *owned;
    object.parent_ = parent;
    // Only a root holds its scene directly.
    object.scene_ = parent ? nullptr : &scene;
    object.siblings().push_back(std::move(owned));
    Lifecycle::refresh(object);
    return object;
}

Object& Object::addChild(std::string childName) {
    return insert(std::unique_ptr<Object>(new Object(std::move(childName))), this, scene());
}

void Object::setParent(Object* parent, Keep keep) {
    // A cycle would cut the branch off from its scene and make every climb through the parents
    // endless.
    if (parent && parent->isWithin(*this)) throw Fault(path() + " cannot become its own descendant");
    // Place, rotation and scene are read while the old parent still counts.
    const Mat4 world = worldMatrix();
    const Quat worldRotation = rotation();
    Scene& home = scene();
    insert(detach(), parent, home);
    if (keep == Keep::Local) return;

    setPosition(Vec3(world[3]));
    setRotation(worldRotation);
    // Scale comes last: with the final rotation and a scale of 1, the axis lengths are what the
    // parents contribute. If an axis was 6 long and the parents give 3, the local scale becomes 2.
    // An axis the parents flatten to 0 keeps 1.
    localScale = Vec3(1);
    const Mat4 unscaled = worldMatrix();
    for (int axis = 0; axis < 3; ++axis) {
        const float inherited = glm::length(Vec3(unscaled[axis]));
        if (inherited > 0) localScale[axis] = glm::length(Vec3(world[axis])) / inherited;
    }
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throwMissing("child number " + std::to_string(index));
    return *children_[index];
}

Object& Object::child(std::string_view childPath) const {
    const Ref<Object> found = findChild(childPath);
    if (!found) throwMissing("child " + std::string(childPath));
    return *found;
}

// Inactive children are found too. If several share a name, each is tried: "Row/Icon" is found in
// the second "Row" when the first has no "Icon".
Ref<Object> Object::findChild(std::string_view childPath) const {
    const size_t slash = childPath.find('/');
    for (const auto& child : children_) {
        if (child->doomed_ || child->name != childPath.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        if (auto found = child->findChild(childPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object& Object::descendant(std::string_view wanted) const {
    const Ref<Object> found = findDescendant(wanted);
    if (!found) throwMissing("descendant " + std::string(wanted));
    return *found;
}

// Goes level by level, so the nearest match wins, and leaves out this object itself.
Ref<Object> Object::findDescendant(std::string_view wanted) const {
    for (std::deque<const Object*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children_) {
            if (child->doomed_) continue;
            if (child->name == wanted) return *child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

int Object::siblingIndex() const {
    const List& list = siblings();
    return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<Object>::get) - list.begin());
}

void Object::setSiblingIndex(int index) {
    List& list = siblings();
    // The index counts places in the list without this object: in A, B, C, moving A to 2 gives B,
    // C, A. Larger values are clamped to the end.
    auto self = detach();
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
}

void Object::setAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Vec2 Object::anchorPoint() const {
    if (!parent_) return Vec2(0);
    // The anchor as a fraction of the parent's size, seen from the parent's pivot. With anchors at
    // 1, a parent pivot of 0.5 and a width of 200, x is 0.5 * 200 = 100.
    const Vec2 fromParentPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
    // The shortcut spares a climb, as the parent's size may depend on its own parents.
    return fromParentPivot == Vec2(0) ? Vec2(0) : fromParentPivot * parent_->size();
}

Vec3 Object::localPosition() const { return {anchorPoint() + anchoredPosition, localZ_}; }

void Object::setLocalPosition(Vec3 position) {
    // The inverse of `localPosition`: the anchors stay and the offset from them takes up the
    // difference.
    anchoredPosition = Vec2(position) - anchorPoint();
    localZ_ = position.z;
}

Vec3 Object::position() const { return parent_ ? parent_->toWorld(localPosition()) : localPosition(); }

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Object::setRotation(Quat rotation) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation;
}

Mat4 Object::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies scale first, then rotation, and the position
    // last.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition(), 1);
    return matrix;
}

Mat4 Object::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Vec3 Object::toWorld(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }

Vec3 Object::toLocal(Vec3 world) const {
    Mat4 matrix = worldMatrix();
    // Flat things are often scaled to nothing in depth alone.
    if (Vec3(matrix[2]) == Vec3(0)) matrix[2] = Vec4(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), 0);
    // Flattened in another way, the matrix has no inverse, and the answer is the origin.
    if (glm::determinant(matrix) == 0) return Vec3(0);
    return Vec3(glm::inverse(matrix) * Vec4(world, 1));
}

Vec2 Object::size() const {
    // With anchors apart the size follows the parent: between anchors 0 and 1 in a width of 200, a
    // `sizeDelta` of -20 gives 180.
    return parent_ && anchorMin != anchorMax ? parent_->size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

Rect Object::rect() const {
    const Vec2 extent = size();
    // Relative to the pivot, which is the local origin: a width of 100 with pivot 0.25 runs from
    // -25 to 75.
    return {-extent * pivot, extent * (1.f - pivot)};
}

// Places the corners relative to the anchors. Offsets of 10 and -10 with pivot 0.5 give a
// `sizeDelta` of -20 and a position of 0, a margin of 10 on both sides.
void Object::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

}  // namespace engine
