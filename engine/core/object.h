#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

/// A node of a scene: a name, a place, components and children, all of which it owns.
///
/// Every object has a rectangle, which is empty and centred unless the interface sizes it. The rectangle hangs
/// between two anchors in its parent's, given as fractions from the lower left; its `pivot` is the object's origin.
class Object final : public Trackable {
public:
    /// A new object without a parent, in the active scene.
    static Object& create(std::string name);

    /// The first active object with that name, or at the end of that path of names ("UI/UiBoard"), in the active
    /// scene or else in the others, oldest first.
    static Ref<Object> find(std::string_view path);
    static Ref<Object> findWithTag(std::string_view tag);
    static std::vector<Ref<Object>> findAllWithTag(std::string_view tag);

    std::string name;
    std::string tag;
    /// From 0 to 31; cameras and ray casts choose by layer.
    int layer = 0;

    // ---- Life

    bool active() const { return active_; }
    /// Active, and so is everything above it.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Destroys it with all below it at the end of the step. Searches pass over it from now on.
    void destroy();
    void destroyChildren();
    /// It or an object above it will be destroyed at the end of this step.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }

    /// Takes it out of its scene, so that it lives as long as the app.
    void keepAcrossScenes();

    // ---- Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        attach(std::move(made));
        return component;
    }

    /// The first component that is a `T`, or null. `T` may be any interface.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()); found && !component->doomed_) return found;
        }
        return nullptr;
    }

    /// The same, but a fault when there is none.
    template <class T>
    T& get() const {
        T* found = tryGet<T>();
        if (!found) throwMissing("component " + typeName(typeid(T)));
        return *found;
    }

    template <class T>
    T& getOrAdd() {
        T* found = tryGet<T>();
        return found ? *found : add<T>();
    }

    /// Every `T` on this object. The pointers hold until the end of the step.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(found, false);
        return found;
    }

    /// Every `T` on this object and below it, active or not, depth first.
    template <class T>
    std::vector<T*> allInChildren() const {
        std::vector<T*> found;
        collect(found, true);
        return found;
    }

    /// The first `T` on this object or below it, or null.
    template <class T>
    T* tryGetInChildren() const {
        T* found = tryGet<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->tryGetInChildren<T>();
        return found;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* tryGetInParents() const {
        T* found = tryGet<T>();
        return found || !parent_ ? found : parent_->tryGetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- Hierarchy

    Scene& scene() const { return parent_ ? parent_->scene() : *scene_; }
    Object* parent() const { return parent_; }
    Object& root() { return parent_ ? parent_->root() : *this; }

    /// A new last child.
    Object& addChild(std::string name);

    enum class Keep { Local, World };
    /// Makes it the last child of `parent`, or with null a root of its scene, keeping one of its two placements.
    void setParent(Object* parent, Keep keep = Keep::Local);

    int childCount() const { return static_cast<int>(children_.size()); }
    /// A copy of the list, so the children may be changed while it is walked.
    std::vector<Object*> children() const;
    Object& child(int index) const;

    /// The object at a path of names below this one, active or not; a fault when there is none.
    Object& child(std::string_view path) const;
    Ref<Object> findChild(std::string_view path) const;

    /// The nearest object of that name at any depth below this one, active or not; a fault when there is none.
    Object& descendant(std::string_view name) const;
    Ref<Object> findDescendant(std::string_view name) const;

    /// Whether this is `other` or lies below it.
    bool isWithin(const Object& other) const { return this == &other || (parent_ && parent_->isWithin(other)); }

    /// Later siblings are drawn over earlier ones. An index past the end means the last.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

    /// The names from the root down, joined by "/".
    std::string path() const;
    std::string describe() const override { return path(); }

    // ---- Placement

    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    /// From the parent's pivot.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    Vec3 localEuler() const { return toEuler(localRotation); }
    void setLocalEuler(Vec3 degrees) { localRotation = fromEuler(degrees); }

    /// In the world, which for an object of the interface is the screen.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 euler() const { return toEuler(rotation()); }
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 toWorld(Vec3 local) const;
    /// The origin when the object is scaled to nothing.
    Vec3 toLocal(Vec3 world) const;

    // ---- Rectangle

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// How much larger the rectangle is than the span between its anchors: its size when they lie together.
    Vec2 sizeDelta{0};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};

    Vec2 size() const;
    void setSize(Vec2 size) { sizeDelta += size - this->size(); }
    /// In the object's own space.
    Rect rect() const;
    /// The upright bounds of the rectangle in the world.
    Rect worldRect() const { return transformed(rect(), worldMatrix()); }

    /// From the lower left anchor to the lower left corner; setting it moves only that corner.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    /// The same for the upper right.
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vec2 min, Vec2 max);

private:
    friend class Scene;
    friend struct Template;
    friend struct internal::Lifecycle;
    using List = std::vector<std::unique_ptr<Object>>;

    explicit Object(std::string name) : name(std::move(name)) {}

    template <class T>
    void collect(std::vector<T*>& found, bool deep) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->doomed_) found.push_back(match);
        }
        for (size_t i = 0; deep && i < children_.size(); ++i) children_[i]->collect(found, true);
    }

    [[noreturn]] void throwMissing(const std::string& what) const;
    void attach(std::unique_ptr<Component> component);
    List& siblings() const;
    std::unique_ptr<Object> detach();
    static Object& insert(std::unique_ptr<Object> object, Object* parent, Scene& scene);
    Vec2 anchorPoint() const;

    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    float localZ_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool doomed_ = false;
};

}  // namespace engine
