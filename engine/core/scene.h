#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Fills in a new object. Nothing that it adds wakes before it has returned.
using Builder = std::function<void(Object& root)>;

/// A set of objects that are loaded and unloaded together. Several scenes can be loaded side by side.
class Scene final : public Trackable {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// A new object without a parent.
    Object& create(std::string name);

    std::vector<Object*> roots() const;
    Ref<Object> findRoot(std::string_view name) const;

    /// Makes a root named like the scene and hands it to `builder`.
    void build(const Builder& builder);

    /// Destroys the scene and its objects at the end of the step.
    void unload();
    bool unloading() const { return unloading_; }

private:
    friend class Object;
    friend struct internal::Lifecycle;

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool building_ = false;
    bool unloading_ = false;
};

namespace scenes {

void define(std::string name, Builder builder);
bool defined(std::string_view name);
std::vector<std::string> definedNames();

/// Builds a defined scene beside those already loaded. Its components start with the next starts of a step.
Scene& load(std::string_view name);

/// The loaded scene of that name.
Ref<Scene> find(std::string_view name);

/// Oldest first, beginning with the one that holds the objects kept across scenes.
std::vector<Scene*> loaded();

/// The scene that new objects without a parent join: the one set here, or else the one that is never unloaded.
Scene& active();
void setActive(Scene& scene);

}  // namespace scenes

/// A recipe for objects that are made again and again: a list's row, a dialog, an effect.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return build != nullptr; }

    /// A copy named `name(Clone)` under `parent`, or without one in the active scene.
    Object& instantiate(Object* parent = nullptr) const;
};

/// The templates that code asks for by path, such as "PopUp/PopUpAlert". Each is named like the path's last piece.
namespace templates {

void define(std::string path, Builder builder);
bool defined(std::string_view path);
/// A fault when there is none.
const Template& get(std::string_view path);

}  // namespace templates

/// The one `T` that lives as long as the app, on an object called `name` that is made on first use.
template <class T>
T& persistentInstance(Ref<T>& instance, std::string name) {
    if (!instance) {
        Object& object = Object::create(std::move(name));
        object.keepAcrossScenes();
        // Asleep until it is on record, in case it asks for itself while it wakes.
        object.setActive(false);
        instance = object.add<T>();
        object.setActive(true);
    }
    return *instance;
}

}  // namespace engine
